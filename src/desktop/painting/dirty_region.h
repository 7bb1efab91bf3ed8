// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include <QRect>
#include <QRegion>
#include <QSize>

namespace pimo::desktop {

// An area cut into square cells, for what is found or gathered by place.
class CellGrid {
public:
    static constexpr int kCellPixels = 64;

    CellGrid() = default;
    explicit CellGrid(QSize pixels);

    [[nodiscard]] const QRect& bounds() const { return bounds_; }
    [[nodiscard]] int columns() const { return columns_; }
    [[nodiscard]] int rows() const { return rows_; }
    [[nodiscard]] int cellCount() const { return columns_ * rows_; }
    [[nodiscard]] int cellAt(int column, int row) const { return row * columns_ + column; }
    // The cells that `area` meets, as columns and rows; empty when it lies outside.
    [[nodiscard]] QRect cellsOf(const QRect& area) const;
    // Visits the index of every cell that `area` meets.
    template <class Visitor>
    void forEachCell(const QRect& area, Visitor&& visit) const
    {
        const QRect cells = cellsOf(area);
        for (int row = cells.top(); row <= cells.bottom(); ++row) {
            for (int column = cells.left(); column <= cells.right(); ++column) {
                visit(static_cast<std::size_t>(cellAt(column, row)));
            }
        }
    }

private:
    QRect bounds_;
    int columns_ = 0;
    int rows_ = 0;
};

// The areas a handler's changes touched in a widget. A few areas are repainted
// exactly; past that, the cells they meet, so that a handler that moves
// hundreds of controls costs no more than one that moves the few in each cell.
class DirtyRegion {
public:
    explicit DirtyRegion(QSize pixels);

    void add(const QRect& area);
    [[nodiscard]] QRegion region() const;

private:
    static constexpr std::size_t kMostExactAreas = 16;

    [[nodiscard]] QRegion cellRegion() const;

    CellGrid grid_;
    std::vector<QRect> areas_;
};

}  // namespace pimo::desktop
