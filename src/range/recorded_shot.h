// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "range/launch_settings.h"
#include "range/motion.h"

namespace pimo {

// A dialog changed the conditions while the shot flew: the flight went on
// with `settings` from `t` seconds after the launch, its first dot drawn with them.
struct InFlightChange {
    double t;
    LaunchSettings settings;
};

// A traced shot on record: what it was fired with, what its flight gives, its
// colour and the dots it left. Its figures are reckoned once, when it is recorded.
struct RecordedShot {
    double Vo;     // m/s
    double alpha;  // radians
    double Mass;   // kg
    double g;      // m.s-2: the pupil may change the field between shots
    double air;    // the air's density, in kg.m-3; 0 without air
    // Its flight from the plot's origin, back to its launch height.
    Motion motion;
    double Range;        // m
    double Height;       // m, the greatest above the launch point
    double duration;     // s
    std::int16_t color;  // palette index of its dots, legend line and curve
    // The members of `boulet` it drew, from `firstDot` to `lastDot`; none while `lastDot` <
    // `firstDot`.
    std::int16_t firstDot;
    std::int16_t lastDot;
    // Every change of its conditions in flight, in the order they came; a step
    // of the clock alone is none.
    std::vector<InFlightChange> changes{};
};

// The conditions the shot was fired with.
[[nodiscard]] inline LaunchSettings firedSettings(const RecordedShot& shot)
{
    return {.Vo = shot.Vo,
            .alpha = shot.alpha,
            .g = static_cast<float>(shot.g),
            .mb = shot.Mass,
            .dt = 0,
            .air = shot.air};
}

// The conditions its last dot was drawn with.
[[nodiscard]] inline LaunchSettings lastSettings(const RecordedShot& shot)
{
    return shot.changes.empty() ? firedSettings(shot) : shot.changes.back().settings;
}

}  // namespace pimo
