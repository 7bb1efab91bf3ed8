// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>

#include "range/scene_point.h"

namespace pimo {

// The closed forms of a ball's flight in a uniform field, the one source that
// the flight tick, the record, the graphs and the table ask. Each keeps the
// order of operations its figures on screen were first computed with, so that
// they come out the same to the last bit.

// What fixes a flight from the moment the ball leaves the muzzle.
struct Launch {
    double speed;       // m/s
    double angle;       // radians above the horizontal
    double g;           // m.s-2, downward; the state holds it in single precision
    ScenePoint muzzle;  // the launch point: in the scene, or the plot's origin
};

// The ball's velocity, in m/s, z upward.
struct Velocity {
    double x;
    double z;
};

// The trajectory point lies this many scene units right of and below the
// ball's top-left corner, which is what the scene places.
inline constexpr double kBallOffset = 3;

// The trajectory point `flightTime` milliseconds after the launch.
[[nodiscard]] constexpr ScenePoint positionAt(const Launch& launch, double flightTime)
{
    const double t = flightTime / 1000;
    return {launch.muzzle.x + std::cos(launch.angle) * launch.speed * flightTime / 1000,
            -0.5 * launch.g * t * t + std::sin(launch.angle) * launch.speed * flightTime / 1000 +
                launch.muzzle.z};
}

// The ball's `Left` and `Top` when its trajectory point is at `flightTime`.
[[nodiscard]] constexpr ScenePoint ballCornerAt(const Launch& launch, double flightTime)
{
    const ScenePoint point = positionAt(launch, flightTime);
    return {point.x - kBallOffset, point.z + kBallOffset};
}

[[nodiscard]] constexpr Velocity velocityAt(const Launch& launch, double flightTime)
{
    const double t = flightTime / 1000;
    return {std::cos(launch.angle) * launch.speed,
            std::sin(launch.angle) * launch.speed - launch.g * t};
}

// The greatest height above the launch point, in metres.
[[nodiscard]] constexpr double apexHeight(const Launch& launch)
{
    return std::pow(std::sin(launch.angle) * launch.speed, 2) / (2 * launch.g);
}

// The distance from the launch point at which the ball is back at its launch height.
[[nodiscard]] constexpr double horizontalRange(const Launch& launch)
{
    return launch.speed * launch.speed * std::sin(2 * launch.angle) / launch.g;
}

// The time until the ball is back at its launch height, in seconds.
[[nodiscard]] constexpr double flightDuration(const Launch& launch)
{
    return 2 * launch.speed * std::sin(launch.angle) / launch.g;
}

// The path as a height over the distance from the launch point, its
// trigonometry done once for the many distances a curve asks.
struct PathOverDistance {
    double slope;  // tan of the angle
    double fall;   // 2 (speed × cos of the angle)²: the drop below the slope is g x² over it
    double g;
};

[[nodiscard]] constexpr PathOverDistance pathOverDistance(const Launch& launch)
{
    return {std::tan(launch.angle), 2 * std::pow(std::cos(launch.angle) * launch.speed, 2),
            launch.g};
}

// The height above the launch point at `x` metres from it.
[[nodiscard]] constexpr double heightAtDistance(const PathOverDistance& path, double x)
{
    return x * path.slope - path.g * x * x / path.fall;
}

// The time, in seconds, at which the ball on its way down passes `height`
// metres above the launch point, or below it when `height` is negative.
[[nodiscard]] constexpr double timeAtHeight(const Launch& launch, double height)
{
    const double up = std::sin(launch.angle) * launch.speed;
    return (up + std::sqrt(up * up - 2 * launch.g * height)) / launch.g;
}

// The launch speed at `angle` whose path passes `x` metres along from the
// launch point and `height` metres above it (below it when negative): the
// path's equation solved for the speed.
[[nodiscard]] constexpr double speedThrough(double angle, double g, double x, double height)
{
    return x / std::cos(angle) * std::sqrt(g / (2 * (x * std::tan(angle) - height)));
}

}  // namespace pimo
