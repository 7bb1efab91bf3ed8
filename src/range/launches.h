// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

#include "range/canon.h"
#include "range/scene_point.h"
#include "range/trajectory.h"

namespace pimo {

// M, the muzzle point of the current cannon position.
[[nodiscard]] inline ScenePoint muzzlePoint(const Canon& canon)
{
    const auto position = static_cast<std::size_t>(canon.AngleIndex);
    return {canon.MuzzleX[position], canon.MuzzleZ[position]};
}

// The launch the settings give, from the plot's origin and the overlay's axes.
[[nodiscard]] inline Launch launchFromOrigin(const LaunchSettings& settings)
{
    return {.speed = settings.Vo,
            .angle = settings.alpha,
            .g = settings.g,
            .muzzle = {0, 0},
            .air = {.density = settings.air, .mass = settings.mb}};
}

// The launch that the parameters give now: a flight reads it afresh at every tick.
[[nodiscard]] inline Launch currentLaunch(const Canon& canon)
{
    Launch launch = launchFromOrigin(canon.launch);
    launch.muzzle = muzzlePoint(canon);
    return launch;
}

}  // namespace pimo
