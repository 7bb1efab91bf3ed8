// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "range/canon.h"

namespace pimo {

// How the rows of every recorded dot are written out.
enum class RowLayout {
    Tabbed,  // for the clipboard's text: a spreadsheet splits it into cells
    Csv,     // for a file and the clipboard's text/csv: ';' where the decimal separator is ','
};

// A header with the units, then one row per drawn dot of every recorded shot,
// in firing order, each standing alone: the shot's number and colour, the
// conditions the dot was drawn with (Vo, α, g, m, the air's density), then t,
// x, z, vx, vz and v from the muzzle it was launched from, in the locale's
// decimal separator, so that a spreadsheet of the same locale takes every
// value as a number. The dot below the scene's bottom that ends a flight is
// not drawn and has no row.
[[nodiscard]] std::string motionRows(const Canon& canon, RowLayout layout,
                                     std::string_view decimalSeparator);

}  // namespace pimo
