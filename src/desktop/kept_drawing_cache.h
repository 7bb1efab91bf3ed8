// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include <QImage>
#include <QSize>
#include <QSizeF>

#include "desktop/windowless_painting.h"
#include "ui/picture_box.h"

class QPainter;

namespace pimo::desktop {

// A picture box's background with its kept drawing over it, rendered once at
// the device's resolution and copied from there until the drawing, the box's
// look or the scale changes: tens of thousands of kept lines then cost one
// copy per repaint, and stay as crisp as if drawn on the screen itself.
class KeptDrawingCache {
public:
    // Paints the background and kept drawing of `box`, shown `pixels` large at
    // `layoutScale`, from the painter's origin.
    void paint(QPainter& painter, WindowlessPainter& windowless, const PictureBox& box,
               QSizeF pixels, double layoutScale);

private:
    // Everything the rendered image depends on.
    struct Look {
        std::uint64_t revision = 0;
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
};

}  // namespace pimo::desktop
