// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "range/canon.h"
#include "range/firing.h"

namespace pimo {

// Adds the line of the traced shot that has just ended: its swatch and its
// initial conditions as recorded, in its colour, the legend scrolled to it.
void AddLegendLine(Canon& canon);

// Clears the canvas and prints lines 1..`LegendLines` again from the record,
// each in its shot's colour.
void PrintLegendLines(Canon& canon);

// After a flight tick: a traced shot that has ended gets its line, then the
// next shot its colour, so that line and dots share one.
void followFlightTick(Canon& canon, const FlightTick& tick);

// The legend's scroll bar moved: the canvas follows.
void VScrolleg_Change(Canon& canon);

// Key "Condini": shows or hides the legend of initial conditions.
void condiniCommand(Canon& canon);

}  // namespace pimo
