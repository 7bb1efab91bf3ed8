// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/views/picture_box_view.h"

#include <algorithm>
#include <cmath>

#include <QPaintEvent>
#include <QPainter>

#include "desktop/painting/bevel.h"

namespace pimo::desktop {

namespace {

// Shows a core picture box as a Qt widget. Each sync stores the scale and border, places the
// widget, updates the canvas and asks for a repaint, then lets a subclass place its children if
// the box is visible. Painting works from the scale and border of the last sync.
constexpr double kBorderPixels = 2;  // a single fixed border is drawn sunken, two pixels deep

// The classic sunken border: a grey outer bevel, a darker inner one.
void drawSunkenBorder(QPainter& painter, QRect area, int width, const QPalette& palette)
{
    // An odd width gives its extra pixel to the inner bevel: 3 splits into 1 and 2. A width of 1
    // leaves the inner bevel 0.
    const int outer = std::max(1, width / 2);
    drawBevel(painter, area, outer, palette.color(QPalette::Mid), palette.color(QPalette::Light));
    drawBevel(painter, area.adjusted(outer, outer, -outer, -outer), width - outer,
              palette.color(QPalette::Shadow), palette.color(QPalette::Midlight));
}

}  // namespace

PictureBoxView::PictureBoxView(PictureBox& box, WindowlessPainter& windowless, QWidget* parent)
    : QWidget(parent), box_(&box), windowless_(&windowless), canvas_(box, windowless)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBoxView::sync(const Viewport& viewport, QPoint containerOrigin)
{
    scale_ = viewport.scale();
    // At scale 1.5 the border is 3 pixels; at 0.2 it rounds to 0 and is raised to 1.
    border_ = box_->BorderStyle == BorderStyle::FixedSingle
                  ? std::max(1, static_cast<int>(std::lround(kBorderPixels * scale_)))
                  : 0;
    // Must come before the canvas sync, because inside() is computed from the widget's new rect
    // and border.
    setGeometry(viewport.deviceRect(box_->Left, box_->Top, box_->Width, box_->Height)
                    .translated(containerOrigin));
    setVisible(box_->Visible);
    // Its own pointer, even the default arrow, rather than its container's.
    pointer_.show(*this, windowless_->pictures(), box_->Pointer, scale_);
    requestRepaint(*this, canvas_.sync(inside().size(), scale_, devicePixelRatioF()),
                   insideOrigin());
    if (box_->Visible) {
        syncChildren(viewport);
    }
}

QRect PictureBoxView::inside() const
{
    return rect().adjusted(border_, border_, -border_, -border_);
}

void PictureBoxView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (border_ > 0) {
        drawSunkenBorder(painter, rect(), border_, palette());
    }
    const QRect area = inside();
    // The clip keeps the canvas off the border; painter and exposed region are both shifted so
    // that the canvas draws from its own origin.
    painter.setClipRect(area);
    painter.translate(area.topLeft());
    canvas_.paint(painter, area.size(), scale_, event->region().translated(-area.topLeft()));
}

}  // namespace pimo::desktop
