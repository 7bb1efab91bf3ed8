// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/dot_readout.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "ui/number_text.h"

namespace pimo {

namespace {

// Turns the motion stamped for a placed ball into figures, and those into the text of a tool tip.
// A pointer position is first matched to the nearest readable ball, whose stamp is then read and
// worded. The canon is only read, so a ball accepted during the search can be read again for its
// text.
constexpr int kDecimals = 2;

}  // namespace

std::optional<DotReadout> readDot(const Canon& canon, std::int16_t member)
{
    if (member < 0 || member > canon.BallIndex || !canon.boulet.IsLoaded(member) ||
        !canon.boulet[member].Visible) {
        return std::nullopt;
    }
    return readPlacedBall(canon, member);
}

std::optional<DotReadout> readPlacedBall(const Canon& canon, std::int16_t member)
{
    // The sign is tested first, since a negative member cast to size_t would become a huge index.
    if (member < 0 || member > canon.BallIndex ||
        static_cast<std::size_t>(member) >= canon.dotStamps.size()) {
        return std::nullopt;
    }
    // Member 0 gives no readout while trace mode is on or `TimeB` is enabled, even if it has a
    // stamp.
    if (member == 0 && (canon.TraceMode || canon.TimeB.Enabled)) {
        return std::nullopt;
    }
    const DotStamp stamp = canon.dotStamps[static_cast<std::size_t>(member)];
    // A stamp numbered above the current shot count is refused.
    if (stamp.shot > canon.ShotCount) {
        return std::nullopt;
    }
    const ScenePoint point = stamp.motion.position;
    const Velocity velocity = stamp.motion.velocity;
    // Palette indices start at 0 and traced shots at 1, so shot 3 takes colour 2; shot 0 also
    // takes colour 0.
    return DotReadout{
        .shot = stamp.shot,
        .color = stamp.shot == 0 ? std::int16_t{0} : static_cast<std::int16_t>(stamp.shot - 1),
        .settings = stamp.settings,
        .t = stamp.flightTime / 1000.0,
        .x = point.x,
        .z = point.z,
        .vx = velocity.x,
        .vz = velocity.z,
        .v = std::hypot(velocity.x, velocity.z),
    };
}

std::optional<std::int16_t> dotUnder(const Canon& canon, ScenePoint point, double reach)
{
    std::optional<std::int16_t> nearest;
    // Starting from the reach lets a ball exactly that far away still count.
    double nearestDistance = reach;
    const auto consider = [&](std::int16_t member) {
        if (!readDot(canon, member)) {
            return;
        }
        const ScenePoint centre = dotCentre(canon.boulet[member]);
        const double distance = std::hypot(centre.x - point.x, centre.z - point.z);
        // The later dot wins a tie: it is the one drawn on top.
        if (distance <= nearestDistance) {
            nearest = member;
            nearestDistance = distance;
        }
    };
    // Member 0 goes first, so a grid dot at the same distance replaces it.
    consider(0);
    canon.dotGrid.forEachNear(point, consider);
    return nearest;
}

std::optional<std::string> dotTipAt(const Canon& canon, ScenePoint point)
{
    const std::optional<std::int16_t> member = dotUnder(canon, point, kHoverReach);
    if (!member) {
        return std::nullopt;
    }
    return dotReadoutText(*readDot(canon, *member), canon.ports.locale.DecimalSeparator());
}

std::string dotReadoutText(const DotReadout& readout, std::string_view decimalSeparator)
{
    const auto number = [&](double value) {
        // A value that rounds to nothing reads "0,00", never "-0,00".
        const double scale = std::pow(10.0, kDecimals);
        // With two decimals, -0.004 scales to -0.4 and rounds to zero, while -0.006 rounds to -1
        // and keeps its sign.
        return fixedNumberText(std::round(value * scale) == 0 ? 0.0 : value, kDecimals,
                               decimalSeparator);
    };
    const std::string shot =
        readout.shot == 0
            ? std::string("Tir sans trace")
            : "Tir " + std::to_string(readout.shot) + " (" +
                  std::string(kShotColourNames.at(static_cast<std::size_t>(readout.color))) + ")";
    return shot + "\nt = " + number(readout.t) + " s\nx = " + number(readout.x) +
           " m\nz = " + number(readout.z) + " m\nvx = " + number(readout.vx) +
           " m.s-1\nvz = " + number(readout.vz) + " m.s-1\nv = " + number(readout.v) + " m.s-1";
}

}  // namespace pimo
