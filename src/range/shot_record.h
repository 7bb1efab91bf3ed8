// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "range/canon.h"

namespace pimo {

// The record of traced shots: at most five, entry 0 unused.

// Sets `ShotIsNew`: false when a recorded shot has the same speed, angle, mass
// and gravity field.
void CheckNewShot(Canon& canon);
// Gives the shot arrays the index range 0..`ShotCount`, keeping what remains.
void ResizeShotArrays(Canon& canon);
// Stores the shot about to be fired at index `ShotCount`.
void RecordShot(Canon& canon);

// The most ticks a traced flight can take within the limits of the dialogs,
// which may change the speed, the angle, the time step and the field while it flies.
[[nodiscard]] std::int16_t longestTracedFlight(const Canon& canon);

}  // namespace pimo
