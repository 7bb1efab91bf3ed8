// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QRegion>
#include <QSize>

#include "desktop/painting/dirty_region.h"
#include "desktop/painting/kept_drawing_cache.h"
#include "desktop/painting/paint_record.h"
#include "desktop/painting/painted_children.h"
#include "desktop/painting/unit_mapping.h"
#include "desktop/painting/windowless_painting.h"
#include "ui/picture_box.h"

class QPainter;
class QWidget;

namespace pimo::desktop {

// What a view must paint again after a sync, in the pixels of the box's inside.
struct Repaint {
    bool everything = false;
    QRegion area;
};

// What a canvas paints between its children: over those that `above` leaves
// out, under the others.
struct BetweenLayer {
    std::function<bool(const Child&)> above;
    std::function<void(QPainter&, const QRegion&)> paint;
};

// The inside of a picture box as painted: its background and kept drawing,
// then its shown windowless children back to front. After every event it
// tells what must be painted again: the old and the new areas of the children
// that changed, or everything when the box's own look, its kept drawing, its
// size or the scale changed. Nothing it does per event grows with the number
// of children, only with the number that changed.
class BoxCanvas {
public:
    BoxCanvas(PictureBox& box, WindowlessPainter& windowless);

    // Follows the box, shown `pixels` large at `layoutScale` on a device of `pixelRatio`.
    [[nodiscard]] Repaint sync(QSize pixels, double layoutScale, qreal pixelRatio);

    // Paints what of the inside lies in `area`, from the painter's origin. A
    // canvas shown at another size or scale than at its last sync follows the
    // box first.
    void paint(QPainter& painter, QSize pixels, double layoutScale, const QRegion& area,
               const BetweenLayer* between = nullptr);

    // The created children that changed at the last sync, as the box told them.
    [[nodiscard]] const std::vector<ChildChange>& lastChanges() const { return changes_; }

    // The memory of the kept drawing's image; none without a drawing.
    [[nodiscard]] qsizetype keptImageBytes() const { return kept_.imageBytes(); }

private:
    void showEverything();
    void follow(const Windowless* control, const std::optional<Child>& now, DirtyRegion& dirty);
    void draw(QPainter& painter, const Child& child);

    PictureBox* box_;
    WindowlessPainter* windowless_;
    KeptDrawingCache kept_;
    PaintedChildren painted_;
    UnitMapping mapping_;
    QSize pixels_;
    double layoutScale_ = 0;
    qreal pixelRatio_ = 0;
    PaintRecord look_;
    std::vector<PaintRecord> designLooks_;
    PaintRecord scratch_;
    std::vector<Child> meeting_;
    std::vector<ChildChange> changes_;
};

// Asks `widget` to paint again what a sync of the canvas inside it, from `insideOrigin`, found.
void requestRepaint(QWidget& widget, const Repaint& repaint, QPoint insideOrigin = {});

}  // namespace pimo::desktop
