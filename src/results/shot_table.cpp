// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/shot_table.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "range/launches.h"
#include "range/trajectory.h"
#include "results/free_place.h"
#include "ui/number_text.h"

namespace pimo {

namespace {

constexpr int kDecimals = 2;

struct Row {
    std::array<std::string, 3> cells;
    Font font;
    Color color;
};

std::vector<Row> tableRows(const Canon& canon)
{
    const std::string separator = canon.ports.locale.DecimalSeparator();
    Font headingFont = canon.graph.Font;
    headingFont.bold = true;
    std::vector<Row> rows;
    rows.push_back({{std::string(kShotTableHeadings[0]), std::string(kShotTableHeadings[1]),
                     std::string(kShotTableHeadings[2])},
                    headingFont,
                    canon.graph.ForeColor});
    std::int16_t color = 0;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(canon.ShotCount); ++i) {
        const double duration = flightDuration(recordedLaunch(canon, i));
        rows.push_back({{fixedNumberText(canon.ShotRange[i], kDecimals, separator) + " m",
                         fixedNumberText(canon.ShotHeight[i], kDecimals, separator) + " m",
                         fixedNumberText(duration, kDecimals, separator) + " s"},
                        canon.graph.Font,
                        paletteColor(color++)});
    }
    return rows;
}

}  // namespace

void DrawShotTable(Canon& canon)
{
    if (canon.ShotCount < 1) {
        return;
    }
    PictureBox& graph = canon.graph;
    const TextMetrics& metrics = canon.ports.textMetrics;
    const std::vector<Row> rows = tableRows(canon);

    std::array<double, 3> columnWidths{};
    double rowHeight = 0;
    for (const Row& row : rows) {
        for (std::size_t column = 0; column < row.cells.size(); ++column) {
            const TextExtent extent = metrics.Measure(row.cells[column], row.font);
            columnWidths[column] = std::max(columnWidths[column], extent.width);
            rowHeight = std::max(rowHeight, extent.height);
        }
    }
    double tableWidth = kShotTableColumnGap * (columnWidths.size() - 1);
    for (const double width : columnWidths) {
        tableWidth += width;
    }
    const auto place =
        findFreePlace(graph, metrics, tableWidth, rowHeight * static_cast<double>(rows.size()),
                      kShotTableClearance);
    if (!place) {
        return;
    }

    // Each column's texts end at its right edge, so that the decimals line up.
    const BoxPixels pixels(graph);
    const Font plotFont = graph.Font;
    const Color plotColor = graph.ForeColor;
    double top = place->y;
    for (const Row& row : rows) {
        graph.Font = row.font;
        graph.ForeColor = row.color;
        double right = place->x;
        for (std::size_t column = 0; column < row.cells.size(); ++column) {
            right += columnWidths[column];
            const double width = metrics.Measure(row.cells[column], row.font).width;
            graph.CurrentX = static_cast<float>(pixels.toUnitsX(right - width));
            graph.CurrentY = static_cast<float>(pixels.toUnitsY(top));
            graph.Print(row.cells[column], metrics);
            right += kShotTableColumnGap;
        }
        top += rowHeight;
    }
    graph.Font = plotFont;
    graph.ForeColor = plotColor;
}

}  // namespace pimo
