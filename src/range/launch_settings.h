// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>

#include "range/field_titles.h"
#include "range/target.h"

namespace pimo {

// What the next shot is fired with, as the pupil set it: the status bar shows
// it, the dialogs and the drags change it, and a flight reads it afresh at every tick.
struct LaunchSettings {
    double Vo = 0;     // m/s
    double alpha = 0;  // radians
    float g = 0;       // m.s-2
    double mb = 0;     // kg
    float dt = 0;      // ms, the simulated time between two ticks
    double air = 0;    // the air's density, in kg.m-3; 0 without air
};

// Every start begins from these: 50 m/s level, the Earth's field, a kilogram,
// a quarter of a second a tick, no air.
inline constexpr LaunchSettings kStartSettings{
    .Vo = kStartSpeed, .alpha = 0, .g = kEarthField, .mb = 1.0, .dt = 250, .air = 0};

// The components of a velocity of `speed` m/s at `angle` radians above the horizontal.
struct VelocityComponents {
    double Vox;
    double Voz;
};

[[nodiscard]] inline VelocityComponents componentsOf(double speed, double angle)
{
    return {std::cos(angle) * speed, std::sin(angle) * speed};
}

// The initial velocity the settings give, as the vector draws it from the muzzle.
[[nodiscard]] inline VelocityComponents initialVelocity(const LaunchSettings& settings)
{
    return componentsOf(settings.Vo, settings.alpha);
}

}  // namespace pimo
