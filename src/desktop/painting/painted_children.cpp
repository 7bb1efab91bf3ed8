// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/painting/painted_children.h"

#include <algorithm>

namespace pimo::desktop {

// Keeps an index of painted children by grid cell, so that a repaint looks only at the cells its
// area touches. A cell lists the controls that touch it, while painted_ holds one record per
// control with its child, area and depth. place changes both together and meeting reads them, so a
// control listed in a cell must have a record. reset comes first, as it gives cells_ one list per
// cell of the grid.
void PaintedChildren::reset(QSize pixels)
{
    grid_ = CellGrid(pixels);
    cells_.assign(static_cast<std::size_t>(grid_.cellCount()), {});
    painted_.clear();
}

std::optional<QRect> PaintedChildren::place(const Windowless* control,
                                            const std::optional<Child>& shown, const QRect& area)
{
    std::optional<QRect> before;
    if (const auto found = painted_.find(control); found != painted_.end()) {
        before = found->second.area;
        // The old area names the cells to leave, and it lives in the record, so the erase comes
        // after.
        leaveCells(control, found->second.area);
        painted_.erase(found);
    }
    if (shown) {
        // The depth is copied here, so a control whose ZOrder changes has to be placed again.
        painted_.emplace(control, Painted{*shown, area, controlOf(*shown).ZOrder});
        enterCells(control, area);
    }
    return before;
}

void PaintedChildren::meeting(const QRegion& area, std::vector<Child>& children) const
{
    std::vector<const Painted*> found;
    for (const QRect& rect : area) {
        grid_.forEachCell(rect, [&](std::size_t cell) {
            for (const Windowless* control : cells_[cell]) {
                const Painted& painted = painted_.at(control);
                if (painted.area.intersects(rect)) {
                    found.push_back(&painted);
                }
            }
        });
    }
    std::sort(found.begin(), found.end(),
              [](const Painted* a, const Painted* b) { return a->zOrder < b->zOrder; });
    // A child that spans several cells, or meets several rectangles of the region, was found more
    // than once.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    for (const Painted* painted : found) {
        children.push_back(painted->child);
    }
}

void PaintedChildren::enterCells(const Windowless* control, const QRect& area)
{
    grid_.forEachCell(area, [&](std::size_t cell) { cells_[cell].push_back(control); });
}

void PaintedChildren::leaveCells(const Windowless* control, const QRect& area)
{
    grid_.forEachCell(area, [&](std::size_t index) {
        auto& cell = cells_[index];
        const auto found = std::find(cell.begin(), cell.end(), control);
        // The last entry fills the gap, since order within a cell does not matter: meeting sorts
        // what it finds.
        if (found != cell.end()) {
            *found = cell.back();
            cell.pop_back();
        }
    });
}

}  // namespace pimo::desktop
