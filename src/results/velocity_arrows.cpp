// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/velocity_arrows.h"

#include <algorithm>
#include <cmath>

#include "range/constants.h"
#include "range/dot_stamp.h"
#include "results/dot_readout.h"
#include "ui/number_text.h"

namespace pimo {

namespace {

// About one arrow a second of flight, on a whole number of steps.
constexpr double kAimedPeriod = 1000;  // ms
// The length of a change of velocity, in seconds of its g × dt: 2.5 s makes
// the factor 10 of a step of 250 ms.
constexpr double kChangeSpan = 2500;  // ms

// Held to at least 1 ms because `arrowPeriod` and `changeScale` divide by it.
double stepOf(const Canon& canon)
{
    return std::max<double>(canon.launch.dt, 1);
}

// Shot number 0 marks a dot that belongs to no recorded shot, so it is treated like a dot without
// a readout.
std::optional<DotReadout> tracedReadout(const Canon& canon, std::int16_t member)
{
    if (member < 1) {
        return std::nullopt;
    }
    std::optional<DotReadout> dot = readDot(canon, member);
    if (dot && dot->shot == 0) {
        return std::nullopt;
    }
    return dot;
}

// One scale serves both axes, so the arrow keeps the direction of the vector it is given.
Arrow arrowFrom(const Canon& canon, std::int16_t member, double vx, double vz, double scale,
                std::int16_t color, ArrowKind kind)
{
    const ScenePoint tail = dotCentre(canon.boulet[member]);
    return {tail, {tail.x + vx * scale, tail.z + vz * scale}, color, kind};
}

bool insideScene(const ArrowBox& box)
{
    return box.left >= 0 && box.bottom >= 0 && box.right <= kSceneWidth && box.top <= kSceneHeight;
}

}  // namespace

// Starts from the shaft's two ends, then widens to take in both barbs. An arrow from (0, 0) to
// (20, 0) has its barbs at (14, −3) and (14, 3), so its box runs from (0, −3) to (20, 3).
ArrowBox arrowBox(const Arrow& arrow)
{
    const double dx = arrow.head.x - arrow.tail.x;
    const double dz = arrow.head.z - arrow.tail.z;
    const double length = std::hypot(dx, dz);
    ArrowBox box{std::min(arrow.tail.x, arrow.head.x), std::min(arrow.tail.z, arrow.head.z),
                 std::max(arrow.tail.x, arrow.head.x), std::max(arrow.tail.z, arrow.head.z)};
    // Without a length there is no direction, and the divisions below would be by zero.
    if (length <= 0) {
        return box;
    }
    // The barbs stand across the shaft at the head's base.
    const double headLength = std::min(kArrowHeadLength, length);
    // The width shrinks with the head: an arrow 4 long has a head 4 long and 2 to each side.
    const double halfWidth = kArrowHeadHalfWidth * headLength / kArrowHeadLength;
    const double baseX = arrow.head.x - dx / length * headLength;
    const double baseZ = arrow.head.z - dz / length * headLength;
    const double acrossX = -dz / length * halfWidth;
    const double acrossZ = dx / length * halfWidth;
    for (const double sign : {-1.0, 1.0}) {
        const double x = baseX + sign * acrossX;
        const double z = baseZ + sign * acrossZ;
        box = {std::min(box.left, x), std::min(box.bottom, z), std::max(box.right, x),
               std::max(box.top, z)};
    }
    return box;
}

// A step of 300 ms gives round(3.33) = 3 steps, so 900 ms. A step of 3000 ms would round to no
// steps, hence the minimum of one.
double arrowPeriod(const Canon& canon)
{
    const double step = stepOf(canon);
    return std::max(1.0, std::round(kAimedPeriod / step)) * step;
}

double velocityScale(const Canon& canon)
{
    return arrowPeriod(canon) / 2 / 1000;
}

// The step cancels out: with g at 9.81, a 250 ms step changes the velocity by 2.45 m/s, times 10,
// and a 500 ms step by 4.91 m/s, times 5; both arrows are about 24.5 long.
double changeScale(const Canon& canon)
{
    return kChangeSpan / stepOf(canon);
}

bool carriesArrows(const Canon& canon, std::int16_t member)
{
    // Both limits are needed: the stamps may be fewer than the ball index suggests, and the
    // lookups below index them unchecked.
    if (member < 1 || member > canon.BallIndex ||
        static_cast<std::size_t>(member) >= canon.dotStamps.size()) {
        return false;
    }
    const DotStamp& stamp = canon.dotStamps[static_cast<std::size_t>(member)];
    if (stamp.shot == 0) {
        return false;
    }
    if (member == canon.BallIndex && canon.TimeB.Enabled && canon.TraceMode) {
        return true;  // the ball in flight
    }
    const DotStamp& previous = canon.dotStamps[static_cast<std::size_t>(member - 1)];
    // A new shot number or a flight time that runs backwards counts as the start of a flight. For
    // member 1 the stamp before it is read but has no say.
    if (member == 1 || previous.shot != stamp.shot || previous.flightTime > stamp.flightTime) {
        return true;
    }
    const double period = arrowPeriod(canon);
    // True when a period boundary lies between the two dots: with a period of 1000 ms, going from
    // 750 to 1000 crosses one, and from 1000 to 1250 does not.
    return std::floor(stamp.flightTime / period) > std::floor(previous.flightTime / period);
}

std::optional<Arrow> velocityArrow(const Canon& canon, std::int16_t member)
{
    const std::optional<DotReadout> dot = tracedReadout(canon, member);
    if (!dot || !carriesArrows(canon, member)) {
        return std::nullopt;
    }
    return arrowFrom(canon, member, dot->vx, dot->vz, velocityScale(canon), dot->color,
                     ArrowKind::Velocity);
}

// Built from the velocity arrow, so the parts share its tail, scale and conditions, and end level
// with its head on their own axis.
std::optional<std::array<Arrow, 2>> componentArrows(const Canon& canon, std::int16_t member)
{
    const std::optional<Arrow> velocity = velocityArrow(canon, member);
    if (!velocity) {
        return std::nullopt;
    }
    const ScenePoint tail = velocity->tail;
    return std::array<Arrow, 2>{
        Arrow{tail, {velocity->head.x, tail.z}, velocity->color, ArrowKind::HorizontalPart},
        Arrow{tail, {tail.x, velocity->head.z}, velocity->color, ArrowKind::VerticalPart}};
}

std::optional<Arrow> changeArrow(const Canon& canon, std::int16_t member)
{
    const std::optional<DotReadout> dot = tracedReadout(canon, member);
    // The last dot has no successor; stopping here also keeps `member + 1` within range.
    if (!dot || member >= canon.BallIndex || !carriesArrows(canon, member)) {
        return std::nullopt;
    }
    const std::optional<DotReadout> next = readDot(canon, static_cast<std::int16_t>(member + 1));
    if (!next || next->shot != dot->shot) {
        return std::nullopt;
    }
    Arrow arrow = arrowFrom(canon, member, next->vx - dot->vx, next->vz - dot->vz,
                            changeScale(canon), dot->color, ArrowKind::Change);
    // The box includes the barbs, so an arrow is dropped even if only a barb sticks out.
    if (!insideScene(arrowBox(arrow))) {
        return std::nullopt;
    }
    return arrow;
}

// With a step of 250 ms the period is 1000 ms and the velocity scale 0.5, so the text gives 5 m
// for 10 m/s, and 10 m for a change of 1 m/s.
std::string arrowScaleText(const Canon& canon, std::string_view decimalSeparator)
{
    return "Vitesse : 10 m.s-1 \u2194 " + numberText(10 * velocityScale(canon), decimalSeparator) +
           " m ; variation : 1 m.s-1 \u2194 " + numberText(changeScale(canon), decimalSeparator) +
           " m";
}

}  // namespace pimo
