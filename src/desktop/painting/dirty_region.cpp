// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/painting/dirty_region.h"

#include <algorithm>

namespace pimo::desktop {

// Gathers the rectangles to repaint, clipped to the widget, and joins them into one region.
// DirtyRegion holds them as they come and decides only in region() whether to join them exactly or
// by the cells of its CellGrid. Cell counts round up, so 100 pixels make (100 + 63) / 64 = 2
// columns, and a negative size makes none.
CellGrid::CellGrid(QSize pixels)
    : bounds_(QPoint(0, 0), pixels),
      columns_((std::max(0, pixels.width()) + kCellPixels - 1) / kCellPixels),
      rows_((std::max(0, pixels.height()) + kCellPixels - 1) / kCellPixels)
{
}

QRect CellGrid::cellsOf(const QRect& area) const
{
    // Clipping first keeps the cell indexes within the grid. Pixels 60 to 130 across meet columns
    // 0 to 2. The empty rectangle returned for an area outside has its right before its left, so
    // forEachCell visits nothing.
    const QRect inside = area.intersected(bounds_);
    if (inside.isEmpty()) {
        return {};
    }
    return {QPoint(inside.left() / kCellPixels, inside.top() / kCellPixels),
            QPoint(inside.right() / kCellPixels, inside.bottom() / kCellPixels)};
}

DirtyRegion::DirtyRegion(QSize pixels) : grid_(pixels) {}

void DirtyRegion::add(const QRect& area)
{
    const QRect inside = area.intersected(grid_.bounds());
    if (!inside.isEmpty()) {
        areas_.push_back(inside);
    }
}

QRegion DirtyRegion::region() const
{
    // Sixteen areas are still joined exactly; the seventeenth switches to cells.
    if (areas_.size() > kMostExactAreas) {
        return cellRegion();
    }
    QRegion region;
    for (const QRect& area : areas_) {
        region += area;
    }
    return region;
}

QRegion DirtyRegion::cellRegion() const
{
    // One flag per cell, so areas that overlap in a cell mark it once.
    std::vector<bool> dirty(static_cast<std::size_t>(grid_.cellCount()), false);
    for (const QRect& area : areas_) {
        grid_.forEachCell(area, [&dirty](std::size_t cell) { dirty[cell] = true; });
    }
    // Each row's runs of dirty cells as one rectangle, rows from the top down.
    QRegion region;
    constexpr int kCell = CellGrid::kCellPixels;
    for (int row = 0; row < grid_.rows(); ++row) {
        int column = 0;
        while (column < grid_.columns()) {
            if (!dirty[static_cast<std::size_t>(grid_.cellAt(column, row))]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < grid_.columns() &&
                   dirty[static_cast<std::size_t>(grid_.cellAt(column, row))]) {
                ++column;
            }
            // Cells of the last column and row may reach past the widget: at a width of 100, two
            // cells span 128 pixels and are cut back to 100.
            region += QRect(first * kCell, row * kCell, (column - first) * kCell, kCell)
                          .intersected(grid_.bounds());
        }
    }
    return region;
}

}  // namespace pimo::desktop
