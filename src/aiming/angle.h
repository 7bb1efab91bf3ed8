// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "range/canon.h"

namespace pimo {

// Makes the current `AngleIndex` take effect: the angle, the cannon picture,
// the angle panel, the velocity components and, when shown, the overlay.
void ApplyAngle(Canon& canon);

// Pointer events of the cannon picture `ICanon`, in twips from its top-left
// corner (y downward).
void ICanon_MouseDown(Canon& canon, float x, float y);
void ICanon_MouseMove(Canon& canon, float x, float y);
void ICanon_MouseUp(Canon& canon);

}  // namespace pimo
