// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "range/canon.h"

namespace pimo {

// Key "Feu": fires a shot; the first flight tick comes one period later.
void fire(Canon& canon);

// What a flight tick did, for the layers above to follow up: a traced shot
// that has ended gets its legend line there.
struct FlightTick {
    bool shotEnded = false;
    bool traced = false;
};

// One flight tick: the ball placed on its parabola, then the hit and end tests.
FlightTick TimeB_Timer(Canon& canon);

// One explosion frame of the target.
void Timexplo_Timer(Canon& canon);

// Puts the toolbar back in order once the ball has left the scene.
void EndShot(Canon& canon);

}  // namespace pimo
