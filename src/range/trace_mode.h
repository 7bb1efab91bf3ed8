// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "range/canon.h"

namespace pimo {

// Trace mode: the key that switches it, and the steps it adds to a shot.

// Key "Trace": switches trace mode on or off; it takes effect at the next "Feu".
void traceCommand(Canon& canon);

// Admission of a traced shot before it is fired: refused, with a message,
// when the record is full, the angle is 0 or 90 degrees, the shot is already
// on record, or its dots could no longer be numbered. An admitted shot is recorded.
[[nodiscard]] bool admitTracedShot(Canon& canon);

// Creates the next trace dot, the member of `boulet` that this tick places.
[[nodiscard]] std::int16_t loadTraceDot(Canon& canon);

// What the end of a traced shot does in place of disabling "Annuler": the
// legend shown; its line and the next colour follow from the tick's outcome.
void endTracedShot(Canon& canon);

}  // namespace pimo
