// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "range/canon.h"

namespace pimo {

// Shows the graph window and plots every recorded shot on axes graduated for
// the farthest range and the highest apex, with the table of their numbers
// beside the curves. Expects at least one recorded shot and a cleared plot.
void DrawGraphs(Canon& canon);

// The trajectory of every recorded shot from the origin, each in its
// palette colour; the plot's scale must be set.
void DrawGraphCurves(Canon& canon);

}  // namespace pimo
