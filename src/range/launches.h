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

// The launch that the parameters give now: a flight reads it afresh at every tick.
[[nodiscard]] inline Launch currentLaunch(const Canon& canon)
{
    return {.speed = canon.launch.Vo,
            .angle = canon.launch.alpha,
            .g = canon.launch.g,
            .muzzle = muzzlePoint(canon),
            .air = {.density = canon.launch.air, .mass = canon.launch.mb}};
}

// The launch of recorded shot `entry`, from the plot's origin.
[[nodiscard]] inline Launch recordedLaunch(const Canon& canon, std::size_t entry)
{
    return {.speed = canon.ShotVo[entry],
            .angle = canon.ShotAlpha[entry],
            .g = canon.ShotG[entry],
            .muzzle = {0, 0},
            .air = {.density = canon.ShotAir[entry], .mass = canon.ShotMass[entry]}};
}

}  // namespace pimo
