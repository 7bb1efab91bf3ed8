// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "range/canon.h"

namespace pimo {

// Pointer events of the scene `Fond`, in scene units (z upward): dragging the
// tip of the velocity vector sets the speed.
void Fond_MouseDown(Canon& canon, float x, float y);
void Fond_MouseMove(Canon& canon, float x, float y);
void Fond_MouseUp(Canon& canon);

}  // namespace pimo
