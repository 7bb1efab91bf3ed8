// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/motion_rows.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "range/constants.h"
#include "results/dot_readout.h"
#include "ui/number_text.h"

namespace pimo {

namespace {

// Builds the whole table as one string: `dialectFor` settles the separators, then one lambda
// writes the headings and each dot's cells. The two lists match by position alone, so a column
// added to one must be added at the same place in the other.
constexpr std::size_t kColumns = 13;
constexpr std::array<std::string_view, kColumns> kHeadings{
    "Tir",   "Couleur", "Vo (m.s-1)", "α (°)",      "g (m.s-2)",  "m (g)",    "ρ air (kg.m-3)",
    "t (s)", "x (m)",   "z (m)",      "vx (m.s-1)", "vz (m.s-1)", "v (m.s-1)"};

struct Dialect {
    std::string_view fieldSeparator;
    std::string_view lineEnd;
};

Dialect dialectFor(RowLayout layout, std::string_view decimalSeparator)
{
    if (layout == RowLayout::Tabbed) {
        return {"\t", "\n"};
    }
    // With a decimal comma, a comma between fields would cut 21,2 into two cells, since nothing is
    // quoted.
    return {decimalSeparator == "," ? ";" : ",", "\r\n"};
}

}  // namespace

std::string motionRows(const Canon& canon, RowLayout layout, std::string_view decimalSeparator)
{
    const Dialect dialect = dialectFor(layout, decimalSeparator);
    std::string rows;
    // Generic because the headings are string views and the cells are strings.
    const auto addRow = [&](const auto& cells) {
        bool first = true;
        for (const auto& cell : cells) {
            if (!first) {
                rows += dialect.fieldSeparator;
            }
            rows += cell;
            first = false;
        }
        rows += dialect.lineEnd;
    };
    addRow(kHeadings);
    for (std::int16_t member = 1; member <= canon.BallIndex; ++member) {
        const std::optional<DotReadout> dot = readPlacedBall(canon, member);
        const Shape& ball = canon.boulet[member];
        // The empty readout is tested first, as the later tests and the row dereference it.
        if (!dot || dot->shot == 0 || outsideScene(ball.Left, ball.Top)) {
            continue;
        }
        const auto number = [&](double value) { return numberText(value, decimalSeparator); };
        const LaunchSettings& settings = dot->settings;
        // The angle is rounded to a tenth of a degree, 45.04 giving 45, and the mass goes from
        // kilograms to grams. Too few cells would still compile, leaving empty ones at the end.
        addRow(std::array<std::string, kColumns>{
            std::to_string(dot->shot),
            std::string(kShotColourNames.at(static_cast<std::size_t>(dot->color))),
            number(settings.Vo), number(std::round(degreesOf(settings.alpha) * 10) / 10),
            numberText(settings.g, decimalSeparator), number(settings.mb * 1000),
            number(settings.air), number(dot->t), number(dot->x), number(dot->z), number(dot->vx),
            number(dot->vz), number(dot->v)});
    }
    return rows;
}

}  // namespace pimo
