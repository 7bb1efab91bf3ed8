// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

#include "range/canon.h"

namespace pimo {

inline constexpr std::array<std::string_view, 3> kShotTableHeadings{"portée", "hauteur maximale",
                                                                    "durée du vol"};

// Room kept between the table and anything else in the plot, and between its
// columns, in pixels of the layout. The room around it also absorbs the
// plot's border and the rounding of the plot's size on screen.
inline constexpr double kShotTableClearance = 6;
inline constexpr double kShotTableColumnGap = 12;

// Prints into the plot, where it covers nothing drawn, a table of the recorded
// shots: a row of headings, then one row per shot in its colour with its
// range, its greatest height and its time of flight. `ShotRange` and
// `ShotHeight` must be up to date. A plot with no room for it stays without.
void DrawShotTable(Canon& canon);

}  // namespace pimo
