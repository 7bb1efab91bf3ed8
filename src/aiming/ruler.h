// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

#include "range/canon.h"

namespace pimo {

// How near, in scene units, an end of the ruler must come to the muzzle, a
// trace dot or the target's centre to catch it.
inline constexpr double kRulerSnapReach = 6;

// Where an end laid at `pointer` stands: on the nearest of the muzzle, a shown
// trace dot's middle and the target's centre within reach, else at the pointer.
[[nodiscard]] RulerEnd snapRulerEnd(const Canon& canon, ScenePoint pointer);

// What the ruler reads from its start to its end, in metres (one scene unit
// is one metre): the run, the rise (negative downward) and the distance.
struct RulerReading {
    double dx = 0;
    double dz = 0;
    double distance = 0;
};
[[nodiscard]] RulerReading rulerReading(const RulerState& ruler);

// The reading as written beside the ruler, a line each, to the decimetre in
// the locale's format: "Δx = 647 m", "Δz = -16,8 m", "d = 647,2 m".
[[nodiscard]] std::array<std::string, 3> rulerTexts(const Canon& canon);

// The ruler shown or hidden, from its key or the scene's menu; hidden, it
// forgets what it measured.
void toggleRuler(Canon& canon);
void hideRuler(Canon& canon);

// Pointer events on the scene while the ruler is shown, in scene units (z
// upward): a press lays the start, the drag and the release the end. They
// measure whether a ball flies or not, and start no drag of the cannon or
// the vector.
void Ruler_MouseDown(Canon& canon, float x, float z);
void Ruler_MouseMove(Canon& canon, float x, float z);
void Ruler_MouseUp(Canon& canon);

}  // namespace pimo
