// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/motion_rows.h"

#include <array>

#include "results/dot_readout.h"
#include "ui/number_text.h"

namespace pimo {

namespace {

// Turns the placed balls into delimited text, a heading line and then one line per ball that reads
// back with a shot number. The layout and the decimal separator choose the field separator and
// line end once, and the same row writer then serves headings and values. Cells are written
// unquoted, so no heading may contain a field separator.
constexpr std::array<std::string_view, 6> kHeadings{"Tir",   "t (s)",      "x (m)",
                                                    "z (m)", "vx (m.s-1)", "vz (m.s-1)"};

struct Dialect {
    std::string_view fieldSeparator;
    std::string_view lineEnd;
};

Dialect dialectFor(RowLayout layout, std::string_view decimalSeparator)
{
    if (layout == RowLayout::Tabbed) {
        return {"\t", "\n"};
    }
    // With a decimal comma, "1,5" would split into two fields in a comma-separated row, hence the
    // semicolon.
    return {decimalSeparator == "," ? ";" : ",", "\r\n"};
}

}  // namespace

std::string motionRows(const Canon& canon, RowLayout layout, std::string_view decimalSeparator)
{
    const Dialect dialect = dialectFor(layout, decimalSeparator);
    std::string rows;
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
        // A member without a readout, or with shot 0, gets no row; the later ones are still
        // written.
        const std::optional<DotReadout> dot = readPlacedBall(canon, member);
        if (!dot || dot->shot == 0) {
            continue;
        }
        const auto number = [&](double value) { return numberText(value, decimalSeparator); };
        addRow(std::array<std::string, 6>{std::to_string(dot->shot), number(dot->t), number(dot->x),
                                          number(dot->z), number(dot->vx), number(dot->vz)});
    }
    return rows;
}

}  // namespace pimo
