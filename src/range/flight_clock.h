// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "range/canon.h"
#include "range/firing.h"

namespace pimo {

// The pace of the flight and the explosion, which a teacher may stop, step
// and slow for the class to look at one instant. Only the timers' intervals
// change: the physics, the dots and the toolbar's flight states stay as they
// are, and a paused timer stays enabled, so that every rule that asks whether
// a ball flies still gets its answer.

inline constexpr int kFlightTickInterval = 250;  // ms
inline constexpr int kExplosionInterval = 100;   // ms
inline constexpr int kSlowMotionFactor = 4;

// Whether the flight or the explosion runs, paused or not.
[[nodiscard]] bool clockRunsAShot(const Canon& canon);

// Whether the clock is stopped on a running shot: what the "Pause" mark shows.
[[nodiscard]] bool clockPaused(const Canon& canon);

// Stops the clock or sets it going again from the same tick; only while a shot runs.
void togglePause(Canon& canon);

// While paused: exactly one flight tick, and one explosion frame if it runs.
FlightTick stepOneTick(Canon& canon);

// Runs the ticks at a quarter of their pace, or at their own again.
void toggleSlowMotion(Canon& canon);

// A new shot starts unpaused, at the pace the teacher chose.
void startShotClock(Canon& canon);

}  // namespace pimo
