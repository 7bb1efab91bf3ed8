// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/painting/box_canvas.h"

#include <utility>
#include <variant>

#include <QPaintDevice>
#include <QPainter>
#include <QWidget>

namespace pimo::desktop {

namespace {

// How a design child shows: nothing more when it is hidden.
void recordLook(PaintRecord& record, const Child& child)
{
    record.clear();
    // The flag and the ZOrder are recorded even for a hidden child, so hiding, showing or
    // restacking it changes the record, while moving it unseen does not.
    record.add(isShown(child));
    record.add(controlOf(child).ZOrder);
    if (isShown(child)) {
        record.add(child);
    }
}

}  // namespace

BoxCanvas::BoxCanvas(PictureBox& box, WindowlessPainter& windowless)
    : box_(&box), windowless_(&windowless), mapping_(box, QSizeF(), 1)
{
}

// Design children are compared with their records from the last sync, while created children
// arrive as a ready list of changes. That list is kept in changes_ until the next sync, on both
// ways out.
Repaint BoxCanvas::sync(QSize pixels, double layoutScale, qreal pixelRatio)
{
    PictureBox::Changes changes = box_->takeChanges();
    changes_ = std::move(changes.children);
    if (box_->drawing().empty()) {
        // A cleared plot, as when the graph window closes, holds no image.
        kept_.release();
    }
    scratch_.clear();
    scratch_.add(*box_);
    scratch_.add(pixels.width());
    scratch_.add(pixels.height());
    scratch_.add(layoutScale);
    scratch_.add(pixelRatio);
    // The records pair up with the design children by index, so another number of children makes
    // them useless and everything starts over.
    if (changes.everything || scratch_ != look_ ||
        designLooks_.size() != box_->designChildren().size()) {
        std::swap(look_, scratch_);
        pixels_ = pixels;
        layoutScale_ = layoutScale;
        pixelRatio_ = pixelRatio;
        // Reads pixels_ and layoutScale_, so it must come after they are stored.
        showEverything();
        return {true, {}};
    }
    DirtyRegion dirty(pixels_);
    const std::vector<Child>& design = box_->designChildren();
    for (std::size_t i = 0; i < design.size(); ++i) {
        recordLook(scratch_, design[i]);
        if (scratch_ != designLooks_[i]) {
            // The old look left in scratch_ does no harm: recordLook clears it before the next
            // child is written.
            std::swap(scratch_, designLooks_[i]);
            follow(&controlOf(design[i]), design[i], dirty);
        }
    }
    for (const ChildChange& change : changes_) {
        follow(change.control, change.now, dirty);
    }
    return {false, dirty.region()};
}

// The mapping is rebuilt first because the areas placed below are computed with it. The design
// looks are recorded anew so that the next sync compares against what was placed here.
void BoxCanvas::showEverything()
{
    mapping_ = UnitMapping(*box_, QSizeF(pixels_), layoutScale_);
    painted_.reset(pixels_);
    box_->forEachChild([this](const Child& child) {
        if (isShown(child)) {
            painted_.place(&controlOf(child), child, paintedArea(mapping_, child));
        }
    });
    designLooks_.resize(box_->designChildren().size());
    for (std::size_t i = 0; i < designLooks_.size(); ++i) {
        recordLook(designLooks_[i], box_->designChildren()[i]);
    }
}

// Both places of a moved child become dirty: the new one to show it, the old one to uncover what
// lay beneath. A child that is gone or hidden is placed as an empty `shown`, which leaves only its
// old area to repaint.
void BoxCanvas::follow(const Windowless* control, const std::optional<Child>& now,
                       DirtyRegion& dirty)
{
    std::optional<Child> shown;
    QRect area;
    if (now && isShown(*now)) {
        shown = now;
        area = paintedArea(mapping_, *now);
        dirty.add(area);
    }
    if (const std::optional<QRect> before = painted_.place(control, shown, area)) {
        dirty.add(*before);
    }
}

void BoxCanvas::paint(QPainter& painter, QSize pixels, double layoutScale, const QRegion& area,
                      const BetweenLayer* between)
{
    const qreal pixelRatio =
        painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    // The pixel ratio is read from the painter's own device, so painting onto a device of another
    // density also counts as a change.
    if (pixels != pixels_ || layoutScale != layoutScale_ || pixelRatio != pixelRatio_) {
        (void)sync(pixels, layoutScale, pixelRatio);
    }
    kept_.paint(painter, *windowless_, *box_, QSizeF(pixels_), layoutScale_);
    meeting_.clear();
    // When `area` covers the whole inside, every shown child is needed, so they are taken straight
    // from the box without a search by place.
    if (QRegion(QRect(QPoint(0, 0), pixels_)).subtracted(area).isEmpty()) {
        box_->forEachChild([&](const Child& child) {
            if (isShown(child)) {
                meeting_.push_back(child);
            }
        });
    } else {
        painted_.meeting(area, meeting_);
    }
    if (between == nullptr) {
        for (const Child& child : meeting_) {
            draw(painter, child);
        }
        return;
    }
    // Two passes over the same list keep the children's order within each group, below and above
    // the layer.
    for (const Child& child : meeting_) {
        if (!between->above(child)) {
            draw(painter, child);
        }
    }
    between->paint(painter, area);
    for (const Child& child : meeting_) {
        if (between->above(child)) {
            draw(painter, child);
        }
    }
}

void BoxCanvas::draw(QPainter& painter, const Child& child)
{
    std::visit([&](const auto* control) { windowless_->draw(painter, mapping_, *control); }, child);
}

void requestRepaint(QWidget& widget, const Repaint& repaint, QPoint insideOrigin)
{
    if (repaint.everything) {
        widget.update();
    } else if (!repaint.area.isEmpty()) {
        // The region counts from the box's inside, the widget from its own corner: with an origin
        // of (2, 2), pixel (0, 0) of the inside is (2, 2) of the widget.
        widget.update(repaint.area.translated(insideOrigin));
    }
}

}  // namespace pimo::desktop
