// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "range/canon.h"
#include "range/scene_point.h"
#include "range/trajectory.h"

namespace pimo {

// Beside a traced shot in air, the parabola the same shot would have followed
// without it: a thin dashed line in the shot's colour, kept in the scene's
// drawing under the dots and the overlay, so that the class sees the range the
// air took away.

inline constexpr double kIdealDash = 6;  // scene units along the path
inline constexpr double kIdealGap = 4;

struct Dash {
    ScenePoint from;
    ScenePoint to;
};

// The dashes of the parabola `launch` flies without air, from its launch point
// until it leaves the scene `width` wide through its bottom or its right edge;
// each dash a chord of the path, its ends on it.
[[nodiscard]] std::vector<Dash> idealDashes(const Launch& launch, double width);

// Draws the ideal of every recorded shot that flew in air, while they are
// shown, in place of what the scene's drawing held; leaves a scene that never
// had any untouched.
void drawIdealPaths(Canon& canon);

// Shows or hides the ideals, with the legend that names their shots.
void showIdealPaths(Canon& canon, bool shown);

}  // namespace pimo
