// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "range/canon.h"
#include "shell/event.h"

namespace pimo {

// A point of the scene in the cannon picture's own units: twips from its
// top-left corner, y downward.
struct CannonPoint {
    float x = 0;
    float y = 0;
};
[[nodiscard]] CannonPoint cannonPoint(const Canon& canon, float x, float z);
// Whether the cannon's picture, shown, lies under a point of the scene.
[[nodiscard]] bool onCannon(const Canon& canon, float x, float z);

// Hands a pointer event over the scene to its control: the one that holds the
// pointer, or else the one under it (the cannon or the scene), unless the
// help, the graph window or a dialog lies over the point. A press makes its
// control hold the pointer until no button is left down.
void routeScenePointer(Canon& canon, const ScenePointer& event);

// The pointer taken away while held: its control is let go as at a release,
// so that no drag outlives the button that made it.
void losePointer(Canon& canon);

}  // namespace pimo
