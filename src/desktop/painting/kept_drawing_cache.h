// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include <QImage>
#include <QSize>
#include <QSizeF>

#include "desktop/painting/windowless_painting.h"
#include "ui/picture_box.h"

class QPainter;

namespace pimo::desktop {

// A picture box's background with its kept drawing over it, rendered at the
// device's resolution and copied from there: tens of thousands of kept lines
// then cost one copy per repaint, and stay as crisp as if drawn on the screen
// itself. What is added to the drawing is drawn onto the image; only a cleared
// drawing, a new look of the box or a new scale renders it whole again.
class KeptDrawingCache {
public:
    // Paints the background and kept drawing of `box`, shown `pixels` large at
    // `layoutScale`, from the painter's origin.
    void paint(QPainter& painter, WindowlessPainter& windowless, const PictureBox& box,
               QSizeF pixels, double layoutScale);
    // Gives the image's memory back, as when the drawing is cleared.
    void release();
    [[nodiscard]] qsizetype imageBytes() const { return image_.sizeInBytes(); }

private:
    // Everything the rendered image depends on, but for what was added to the drawing.
    struct Look {
        std::uint64_t clears = 0;
        QSize devicePixels;
        qreal pixelRatio = 0;
        double layoutScale = 0;
        Picture picture;
        Color backColor;
        float scaleLeft = 0;
        float scaleTop = 0;
        float scaleWidth = 0;
        float scaleHeight = 0;

        friend bool operator==(const Look&, const Look&) = default;
    };

    QImage image_;
    Look look_;
    KeptDrawing::Mark drawn_;
};

}  // namespace pimo::desktop
