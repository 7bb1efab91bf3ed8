// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "range/canon.h"

namespace pimo {

inline constexpr std::array<std::string_view, 3> kShotTableHeadings{"portée", "hauteur maximale",
                                                                    "durée du vol"};
// The same with their units, for a worksheet whose cells hold bare numbers.
inline constexpr std::array<std::string_view, 3> kShotTableHeadingsWithUnits{
    "portée (m)", "hauteur maximale (m)", "durée du vol (s)"};
inline constexpr std::array<std::string_view, 6> kShotConditionHeadings{
    "tir", "Vo (m.s-1)", "α (°)", "g (m.s-2)", "m (g)", "ρ air (kg.m-3)"};

// Room kept between the table and anything else in the plot, and between its
// columns, in pixels of the layout. The room around it also absorbs the
// plot's border and the rounding of the plot's size on screen.
inline constexpr double kShotTableClearance = 6;
inline constexpr double kShotTableColumnGap = 12;

// The mark in a shot's colour that starts its row, as its legend line does.
inline constexpr std::string_view kShotSwatch = "■";

// Prints into the plot, where it covers nothing drawn, a table of the recorded
// shots: a row of headings, then one row per shot in its colour with its
// range, its greatest height and its time of flight. Then, each where it
// covers nothing either, a table of the shots' conditions (its mark and
// number, speed, angle, field, mass and the air's density), and each shot's
// equations of motion in its colour, led by its mark and number. A plot with
// no room for a block stays without it.
void DrawShotTable(Canon& canon);

// The table and the equations as text, a row a line and cells apart by tabs,
// for a worksheet: the units in the headings, bare numbers in the cells.
[[nodiscard]] std::string shotTableText(const Canon& canon);

}  // namespace pimo
