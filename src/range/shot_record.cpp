// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "range/shot_record.h"

#include <algorithm>
#include <numbers>

#include "range/launches.h"
#include "range/parameter_designs.h"
#include "range/trajectory.h"

namespace pimo {

void CheckNewShot(Canon& canon)
{
    canon.ShotIsNew = true;
    // Every entry is compared, exactly as stored: a shot that differs only in
    // its mass is a new one, though it flies the same parabola; one that
    // differs only in its gravity field or in its air flies another.
    const LaunchSettings& next = canon.launch;
    for (const RecordedShot& shot : canon.shots) {
        if (shot.Vo == next.Vo && shot.alpha == next.alpha && shot.Mass == next.mb &&
            shot.g == next.g && shot.air == next.air) {
            canon.ShotIsNew = false;
        }
    }
}

RecordedShot shotFiredWith(const LaunchSettings& fired, std::int16_t color, std::int16_t firstDot)
{
    const Motion motion(launchFromOrigin(fired));
    const FlightSummary summary = motion.summary();
    return {.Vo = fired.Vo,
            .alpha = fired.alpha,
            .Mass = fired.mb,
            .g = fired.g,
            .air = fired.air,
            .motion = motion,
            .Range = summary.range,
            .Height = summary.height,
            .duration = summary.duration,
            .color = color,
            .firstDot = firstDot,
            .lastDot = static_cast<std::int16_t>(firstDot - 1)};
}

void RecordShot(Canon& canon)
{
    canon.shots.push_back(shotFiredWith(canon.launch, static_cast<std::int16_t>(canon.shots.size()),
                                        static_cast<std::int16_t>(canon.BallIndex + 1)));
}

std::int16_t longestTracedFlight(const Canon& canon)
{
    // Straight up at the highest speed from the highest muzzle, in the weakest
    // field, a tick every shortest step: no flight whose parameters stay within
    // the dialogs' limits stays in the air longer, whatever changes while it flies.
    const Launch highest{
        .speed = rangeOf(Parameter::Speed).highest,
        .angle = std::numbers::pi / 2,
        .g = rangeOf(Parameter::Gravity).lowest,
        .muzzle = {0, *std::max_element(canon.MuzzleZ.begin(), canon.MuzzleZ.end())},
    };
    const double step = rangeOf(Parameter::TimeStep).lowest;
    int ticks = 1;
    while (ballCornerAt(highest, (ticks - 1) * step).z >= 0) {
        ++ticks;
    }
    return static_cast<std::int16_t>(ticks);
}

}  // namespace pimo
