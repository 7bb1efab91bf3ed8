// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace pimo {

// Where the target stands in the scene: the top-left corner of its picture,
// in scene units.
inline constexpr float kTargetLeft = 641;
inline constexpr float kTargetTop = 94;

// The centre of the bullseye painted on the target's gate, the place a pupil
// aims at, from the picture's top-left corner, in its pixels (scene units).
inline constexpr float kBullseyeRight = 67;
inline constexpr float kBullseyeDown = 81.8F;

// The speed of the first shot, in m/s.
inline constexpr double kStartSpeed = 50;

}  // namespace pimo
