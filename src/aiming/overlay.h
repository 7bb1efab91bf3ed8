// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "range/canon.h"

namespace pimo {

// Key "Axes": shows or hides the axes, the initial-velocity vector and the angle arc.
void axesCommand(Canon& canon);

// Places and shows the vector `Vio`, its arrowhead and its "Vo" label.
void DrawVoVector(Canon& canon);
// The free ends of the arrowhead's barbs for a slanted vector; head length in
// scene units, half-angle in degrees.
void PlaceVoArrowHead(Canon& canon, double headLength, double headHalfAngle);
// The axes, the vector, the arc of dots and the alpha label.
void DrawOverlay(Canon& canon);
// Every overlay control hidden, the arc dots destroyed.
void HideOverlay(Canon& canon);

// The arc dots that exist are exactly those of the overlay on screen: Pa(1) to
// Pa(ArcDotCount) while it is shown, none but the template otherwise.
[[nodiscard]] bool arcDotsInStep(const Canon& canon);

}  // namespace pimo
