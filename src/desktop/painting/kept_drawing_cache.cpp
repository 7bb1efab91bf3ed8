// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/painting/kept_drawing_cache.h"

#include <cmath>

#include <QPaintDevice>
#include <QPainter>

#include "desktop/painting/unit_mapping.h"

namespace pimo::desktop {

// Paints a box's background and kept drawing by way of an image that outlives the call. The look
// decides whether the image is rendered whole, and the mark drawn_ tells how much of the drawing
// is already on it, so that later additions are drawn from there. An empty drawing frees the image
// and paints the background directly.
void KeptDrawingCache::paint(QPainter& painter, WindowlessPainter& windowless,
                             const PictureBox& box, QSizeF pixels, double layoutScale)
{
    if (box.drawing().empty()) {
        // Nothing kept: the background alone, without an image as large as the box.
        release();
        windowless.drawBackground(painter, box, pixels, layoutScale);
        return;
    }
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    // Device pixels round up so that the image covers a broken last pixel: 101 at a ratio of 1.5
    // is 151.5, so 152. The count of clears belongs to the look because drawn_ only makes sense
    // within a drawing that has merely grown.
    const Look look{box.drawing().clears(),
                    QSize(static_cast<int>(std::ceil(pixels.width() * ratio)),
                          static_cast<int>(std::ceil(pixels.height() * ratio))),
                    ratio,
                    layoutScale,
                    box.Picture,
                    box.BackColor,
                    box.ScaleLeft,
                    box.ScaleTop,
                    box.ScaleWidth,
                    box.ScaleHeight};
    const UnitMapping mapping(box, pixels, layoutScale);
    if (image_.isNull() || look != look_) {
        look_ = look;
        // The background fills the whole box, so the image needs no alpha.
        image_ = QImage(look.devicePixels, QImage::Format_RGB32);
        // Set before the painter opens, so that drawing uses the same layout pixels as on the
        // widget.
        image_.setDevicePixelRatio(ratio);
        QPainter render(&image_);
        windowless.drawBackground(render, box, pixels, layoutScale);
        windowless.drawKeptDrawing(render, mapping, box);
        drawn_ = box.drawing().end();
    } else if (drawn_ != box.drawing().end()) {
        QPainter render(&image_);
        windowless.drawKeptDrawing(render, mapping, box, drawn_);
        drawn_ = box.drawing().end();
    }
    painter.drawImage(QPointF(0, 0), image_);
}

void KeptDrawingCache::release()
{
    // A null image makes the next paint of a drawing render it whole, whatever look_ still holds.
    image_ = QImage();
    drawn_ = {};
}

}  // namespace pimo::desktop
