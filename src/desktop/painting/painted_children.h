// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include <QRect>
#include <QRegion>
#include <QSize>

#include "desktop/painting/dirty_region.h"
#include "ui/picture_box.h"

namespace pimo::desktop {

// Where each shown windowless child of a picture box was last painted, found
// by place: a repaint of a small area draws the few children that meet it,
// however many the box holds. The controls it names stay valid as long as
// every change of the box is told to it before the next paint; a control
// told gone is never reached again.
class PaintedChildren {
public:
    // Forgets every child, for a box shown `pixels` large.
    void reset(QSize pixels);

    // Records `control` as painted at `area`, or as not painted when `shown`
    // is empty; gives the area where it was painted before, if it was.
    std::optional<QRect> place(const Windowless* control, const std::optional<Child>& shown,
                               const QRect& area);

    // The children painted in `area`, back to front.
    void meeting(const QRegion& area, std::vector<Child>& children) const;

private:
    struct Painted {
        Child child;
        QRect area;
        std::int64_t zOrder;
    };

    void enterCells(const Windowless* control, const QRect& area);
    void leaveCells(const Windowless* control, const QRect& area);

    CellGrid grid_;
    std::vector<std::vector<const Windowless*>> cells_;
    std::unordered_map<const Windowless*, Painted> painted_;
};

}  // namespace pimo::desktop
