// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/velocity_arrows.h"

#include "range/dot_stamp.h"
#include "results/dot_readout.h"
#include "ui/number_text.h"

namespace pimo {

namespace {

// Gives both arrow functions their dot. A member below 1 never reaches `readDot`, and a readout
// whose shot is 0 counts as no dot.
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

Arrow arrowFrom(const Canon& canon, std::int16_t member, double vx, double vz, double scale,
                std::int16_t color, ArrowKind kind)
{
    const ScenePoint tail = dotCentre(canon.boulet[member]);
    // The head is the tail plus the scaled vector: at scale 10, a change of (0, -1) puts it 10
    // units below the tail.
    return {tail, {tail.x + vx * scale, tail.z + vz * scale}, color, kind};
}

}  // namespace

std::optional<Arrow> velocityArrow(const Canon& canon, std::int16_t member)
{
    const std::optional<DotReadout> dot = tracedReadout(canon, member);
    if (!dot) {
        return std::nullopt;
    }
    return arrowFrom(canon, member, dot->vx, dot->vz, kVelocityScale, dot->color,
                     ArrowKind::Velocity);
}

std::optional<Arrow> changeArrow(const Canon& canon, std::int16_t member)
{
    const std::optional<DotReadout> dot = tracedReadout(canon, member);
    // The ball at `BallIndex` has no successor to compare with, so `member + 1` never goes past
    // that index.
    if (!dot || member >= canon.BallIndex) {
        return std::nullopt;
    }
    const std::optional<DotReadout> next =
        readPlacedBall(canon, static_cast<std::int16_t>(member + 1));
    // Consecutive balls can belong to different shots, and a difference between those would not be
    // a change of velocity.
    if (!next || next->shot != dot->shot) {
        return std::nullopt;
    }
    return arrowFrom(canon, member, next->vx - dot->vx, next->vz - dot->vz, kChangeScale,
                     dot->color, ArrowKind::Change);
}

std::string arrowScaleText(std::string_view decimalSeparator)
{
    // Both lengths come from the constants that scale the arrows, so the text follows any change
    // to them.
    return "Vitesse : 10 m.s-1 \u2194 " + numberText(10 * kVelocityScale, decimalSeparator) +
           " m ; variation : 1 m.s-1 \u2194 " + numberText(kChangeScale, decimalSeparator) + " m";
}

}  // namespace pimo
