// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "range/canon.h"

namespace pimo {

// Prints the twelve pieces of a legend line into `Legende`, their top-left
// corners stepped from the swatch's corner (`LegendX`, y0): the initial
// conditions of record entry `entry` and `g`, in palette colour `colour`.
void printLegendLine(Canon& canon, float y0, std::int16_t entry, std::int16_t colour);

}  // namespace pimo
