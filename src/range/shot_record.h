// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "range/canon.h"
#include "range/launch_settings.h"
#include "range/recorded_shot.h"

namespace pimo {

// The record of traced shots: at most five, in firing order.

// Sets `ShotIsNew`: false when a recorded shot has the same speed, angle, mass
// and gravity field.
void CheckNewShot(Canon& canon);
// The record of a shot fired with `fired`, its flight reckoned, before it has drawn a dot.
[[nodiscard]] RecordedShot shotFiredWith(const LaunchSettings& fired, std::int16_t color,
                                         std::int16_t firstDot);
// Puts the shot about to be fired on record.
void RecordShot(Canon& canon);

// The most ticks a traced flight can take within the limits of the dialogs,
// which may change the speed, the angle, the time step and the field while it flies.
[[nodiscard]] std::int16_t longestTracedFlight(const Canon& canon);

}  // namespace pimo
