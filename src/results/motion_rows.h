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

// A header, then one row per dot of every recorded shot, in firing order:
// the shot's number, t (s), x (m), z (m), vx (m.s-1), vz (m.s-1), in the
// overlay's axes and the locale's decimal separator, so that a spreadsheet of
// the same locale takes every value as a number.
[[nodiscard]] std::string motionRows(const Canon& canon, RowLayout layout,
                                     std::string_view decimalSeparator);

}  // namespace pimo
