// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "range/parameter_designs.h"

namespace pimo {

// Launch point of the ball for each cannon position (5 degrees a step), in scene
// units: the mouth of the barrel in cannon picture i + 1 as it stands in the scene.
inline constexpr std::array<float, kCannonPositions> kMuzzleTableX{
    61, 60, 59, 58, 57, 55, 53, 50, 47, 44, 41, 38, 33, 30, 26, 21, 17, 12, 7};
inline constexpr std::array<float, kCannonPositions> kMuzzleTableZ{
    29, 33, 37, 41, 45, 48, 51, 53, 55, 57, 59, 61, 63, 64, 65, 64, 65, 63, 63};

}  // namespace pimo
