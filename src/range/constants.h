// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/picture.h"
#include "ui/units.h"

namespace pimo {

// Angles are turned into degrees and back with this value of pi, so that
// multiples of 5 degrees come back whole.
inline constexpr double kPi = 3.14159;

[[nodiscard]] constexpr double degreesOf(double radians)
{
    return radians * 180 / kPi;
}

[[nodiscard]] constexpr double radiansOf(double degrees)
{
    return degrees * kPi / 180;
}

// The scene's extent in scene units: x from 0 to its width, z from 0 to its height.
inline constexpr float kSceneWidth = static_cast<float>(kLandscapeSize.width);
inline constexpr float kSceneHeight = static_cast<float>(kLandscapeSize.height);

// The cannon turns in steps of this many degrees.
inline constexpr double kDegreesPerPosition = 5;

// Twips from one legend line to the next, down the legend's canvas.
inline constexpr float kLegendLineSpacing = 500;

}  // namespace pimo
