// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/shot_table.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <utility>

#include "range/constants.h"
#include "range/motion.h"
#include "range/recorded_shot.h"
#include "results/dot_readout.h"
#include "results/free_place.h"
#include "results/motion_equations.h"
#include "ui/number_text.h"

namespace pimo {

namespace {

constexpr int kDecimals = 2;
constexpr std::string_view kNoSimpleEquation = "pas d'équation simple";

// One font and colour serve the whole row. Rows of one block may differ in their count of cells: a
// shot in air has a single cell where others have three.
struct Row {
    std::vector<std::string> cells;
    Font font;
    Color color;
};

enum class Align : std::uint8_t { Left, Right };

Font headingFont(const Canon& canon)
{
    Font font = canon.graph.Font;
    font.bold = true;
    return font;
}

// Where the units are written: after each number on the plot, in the headings for a worksheet.
enum class Units : std::uint8_t { InCells, InHeadings };

std::vector<Row> resultRows(const Canon& canon, Units units)
{
    const std::string separator = canon.ports.locale.DecimalSeparator();
    const bool inCells = units == Units::InCells;
    const auto& headings = inCells ? kShotTableHeadings : kShotTableHeadingsWithUnits;
    const auto cell = [&](double value, std::string_view unit) {
        return fixedNumberText(value, kDecimals, separator) +
               (inCells ? " " + std::string(unit) : std::string());
    };
    std::vector<Row> rows;
    rows.push_back({{headings.begin(), headings.end()}, headingFont(canon), canon.graph.ForeColor});
    for (const RecordedShot& shot : canon.shots) {
        rows.push_back({{cell(shot.Range, "m"), cell(shot.Height, "m"), cell(shot.duration, "s")},
                        canon.graph.Font,
                        paletteColor(shot.color)});
    }
    return rows;
}

// What leads a shot's rows: its mark and number on the plot, its number and
// colour's name in a worksheet, where no mark is given.
std::string shotLabel(const RecordedShot& shot, std::size_t number, std::string_view mark)
{
    return mark.empty()
               ? std::to_string(number) + " (" +
                     std::string(kShotColourNames.at(static_cast<std::size_t>(shot.color))) + ")"
               : std::string(mark) + " " + std::to_string(number);
}

// The cells of a conditions row after its label.
std::vector<std::string> conditionCells(std::string label, const LaunchSettings& settings,
                                        const std::string& separator)
{
    const double degrees = std::round(degreesOf(settings.alpha) * 10) / 10;
    return {std::move(label),
            numberText(settings.Vo, separator),
            numberText(degrees, separator),
            numberText(settings.g, separator),
            numberText(settings.mb * 1000, separator),
            numberText(settings.air, separator)};
}

std::string changeLabel(const InFlightChange& change, const std::string& separator)
{
    return "modifié en vol à t = " + fixedNumberText(change.t, kDecimals, separator) + " s";
}

// Which rows the conditions table gives: each shot's alone, or each followed
// by its changes in flight, each with its new conditions.
enum class Changes : std::uint8_t { Left, Included };

// Each shot's mark, so that shots of equal range are told apart, then its conditions.
std::vector<Row> conditionRows(const Canon& canon, std::string_view mark, Changes changes)
{
    const std::string separator = canon.ports.locale.DecimalSeparator();
    std::vector<Row> rows;
    rows.push_back({{kShotConditionHeadings.begin(), kShotConditionHeadings.end()},
                    headingFont(canon),
                    canon.graph.ForeColor});
    std::size_t i = 0;
    for (const RecordedShot& shot : canon.shots) {
        ++i;
        const Color color = paletteColor(shot.color);
        rows.push_back({conditionCells(shotLabel(shot, i, mark), firedSettings(shot), separator),
                        canon.graph.Font, color});
        if (changes == Changes::Left) {
            continue;
        }
        for (const InFlightChange& change : shot.changes) {
            rows.push_back(
                {conditionCells(changeLabel(change, separator), change.settings, separator),
                 canon.graph.Font, color});
        }
    }
    return rows;
}

// Every change in flight, each led by its shot's number and colour's name, for a worksheet.
std::vector<Row> changeRows(const Canon& canon)
{
    const std::string separator = canon.ports.locale.DecimalSeparator();
    std::vector<Row> rows;
    std::size_t i = 0;
    for (const RecordedShot& shot : canon.shots) {
        ++i;
        for (const InFlightChange& change : shot.changes) {
            rows.push_back(
                {conditionCells(shotLabel(shot, i, {}) + " " + changeLabel(change, separator),
                                change.settings, separator),
                 canon.graph.Font, paletteColor(shot.color)});
        }
    }
    return rows;
}

// The cells of `rows` in `columns`, in that order.
std::vector<Row> columnsOf(const std::vector<Row>& rows, std::initializer_list<std::size_t> columns)
{
    std::vector<Row> kept;
    for (const Row& row : rows) {
        Row part{{}, row.font, row.color};
        for (const std::size_t column : columns) {
            part.cells.push_back(row.cells.at(column));
        }
        kept.push_back(std::move(part));
    }
    return kept;
}

// The equations of shots `first` to `last`, each shot's led by its label: in
// a row of three, or one under the other.
std::vector<Row> equationRows(const Canon& canon, std::string_view mark, bool stacked,
                              std::size_t first, std::size_t last)
{
    const std::string separator = canon.ports.locale.DecimalSeparator();
    std::vector<Row> rows;
    for (std::size_t i = first; i <= last; ++i) {
        const RecordedShot& shot = canon.shots.at(i - 1);
        const Color shotColor = paletteColor(shot.color);
        const std::string label = shotLabel(shot, i, mark);
        const std::optional<ClosedForms> closed = shot.motion.equations();
        if (!closed) {
            rows.push_back({{label, std::string(kNoSimpleEquation)}, canon.graph.Font, shotColor});
            continue;
        }
        const MotionEquations equations = motionEquations(*closed, separator);
        if (stacked) {
            std::string lead = label;
            for (const std::string* equation :
                 {&equations.xOfT, &equations.zOfT, &equations.zOfX}) {
                rows.push_back({{lead, *equation}, canon.graph.Font, shotColor});
                lead.clear();
            }
        } else {
            rows.push_back({{label, equations.xOfT, equations.zOfT, equations.zOfX},
                            canon.graph.Font,
                            shotColor});
        }
    }
    return rows;
}

// Prints `rows` as columns where they cover nothing drawn; false when there is no room.
bool printBlock(Canon& canon, const std::vector<Row>& rows, Align align)
{
    PictureBox& graph = canon.graph;
    const TextMetrics& metrics = canon.ports.textMetrics;
    std::vector<double> columnWidths;
    double rowHeight = 0;
    for (const Row& row : rows) {
        // Only grows the list, new columns starting at width 0, so a short row after a longer one
        // keeps the widths already found.
        columnWidths.resize(std::max(columnWidths.size(), row.cells.size()));
        for (std::size_t column = 0; column < row.cells.size(); ++column) {
            // Measured in the row's own font, because the bold headings can be wider than the
            // numbers below them.
            const TextExtent extent = metrics.Measure(row.cells[column], row.font);
            columnWidths[column] = std::max(columnWidths[column], extent.width);
            rowHeight = std::max(rowHeight, extent.height);
        }
    }
    // Three columns have two gaps. `rows` must hold at least one cell, or the unsigned count would
    // wrap below zero.
    double blockWidth = kShotTableColumnGap * static_cast<double>(columnWidths.size() - 1);
    for (const double width : columnWidths) {
        blockWidth += width;
    }
    // The search runs before anything in the box is changed, so a block that does not fit leaves
    // the plot as it was and the caller can try another layout.
    const std::optional<PixelPoint> place =
        findFreePlace(graph, metrics, blockWidth, rowHeight * static_cast<double>(rows.size()),
                      kShotTableClearance);
    if (!place) {
        return false;
    }

    // Numbers end at their column's right edge, so that the decimals line up.
    const BoxPixels pixels(graph);
    // Kept to be put back after printing: the builders of later blocks take their font and heading
    // colour from the plot.
    const Font plotFont = graph.Font;
    const Color plotColor = graph.ForeColor;
    double top = place->y;
    for (const Row& row : rows) {
        graph.Font = row.font;
        graph.ForeColor = row.color;
        double left = place->x;
        for (std::size_t column = 0; column < row.cells.size(); ++column) {
            const double width = metrics.Measure(row.cells[column], row.font).width;
            // In a column 60 pixels wide that starts at 100, a text of 45 pixels starts at 115 and
            // ends at 160.
            const double x = align == Align::Right ? left + columnWidths[column] - width : left;
            // The layout is reckoned in pixels, while the print position is in the box's own
            // units, which may grow upward.
            graph.CurrentX = static_cast<float>(pixels.toUnitsX(x));
            graph.CurrentY = static_cast<float>(pixels.toUnitsY(top));
            graph.Print(row.cells[column], metrics);
            left += columnWidths[column] + kShotTableColumnGap;
        }
        top += rowHeight;
    }
    graph.Font = plotFont;
    graph.ForeColor = plotColor;
    return true;
}

// Fonts and colours are dropped; cells are parted by tabs, and every row, the last included, ends
// with a newline.
void appendText(std::string& text, const std::vector<Row>& rows)
{
    for (const Row& row : rows) {
        for (std::size_t column = 0; column < row.cells.size(); ++column) {
            text += (column == 0 ? "" : "\t") + row.cells[column];
        }
        text += '\n';
    }
}

}  // namespace

void DrawShotTable(Canon& canon)
{
    if (canon.ShotCount < 1 ||
        !printBlock(canon, resultRows(canon, Units::InCells), Align::Right)) {
        return;
    }
    // The conditions in one table, or, where the curves leave no room for it, in
    // two, each led by the shots' marks: the launch, then the ball and the air.
    const std::vector<Row> conditions = conditionRows(canon, kShotSwatch, Changes::Included);
    if (!printBlock(canon, conditions, Align::Right)) {
        (void)printBlock(canon, columnsOf(conditions, {0, 1, 2, 3}), Align::Right);
        (void)printBlock(canon, columnsOf(conditions, {0, 4, 5}), Align::Right);
    }
    // All the shots' together where the plot leaves room enough, else each shot's on its own.
    const auto shots = static_cast<std::size_t>(canon.ShotCount);
    const auto print = [&canon](std::size_t first, std::size_t last) {
        return printBlock(canon, equationRows(canon, kShotSwatch, false, first, last),
                          Align::Left) ||
               printBlock(canon, equationRows(canon, kShotSwatch, true, first, last), Align::Left);
    };
    if (!print(1, shots) && shots > 1) {
        for (std::size_t shot = 1; shot <= shots; ++shot) {
            (void)print(shot, shot);
        }
    }
}

std::string shotTableText(const Canon& canon)
{
    std::string text;
    if (canon.ShotCount < 1) {
        return text;
    }
    // One table, each row led by the shot's number and colour's name.
    std::vector<Row> rows = conditionRows(canon, {}, Changes::Left);
    const std::vector<Row> results = resultRows(canon, Units::InHeadings);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].cells.insert(rows[i].cells.end(), results[i].cells.begin(), results[i].cells.end());
    }
    appendText(text, rows);
    appendText(text, changeRows(canon));
    text += '\n';
    appendText(text, equationRows(canon, {}, false, 1, static_cast<std::size_t>(canon.ShotCount)));
    return text;
}

}  // namespace pimo
