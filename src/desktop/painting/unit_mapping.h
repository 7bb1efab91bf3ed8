// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "ui/picture_box.h"

namespace pimo::desktop {

// How the units of a picture box fall on the pixels of the widget showing it:
// its user scale spans `pixels` when it has one, else its units are twips.
// `layoutScale` is the widget's pixels per pixel of the layout at scale 1.
class UnitMapping {
public:
    UnitMapping(const PictureBox& box, QSizeF pixels, double layoutScale);

    [[nodiscard]] QPointF toPixels(double x, double y) const;
    [[nodiscard]] QPointF toUnits(QPointF pixel) const;
    // The area of a control whose corner (left, top) is its top-left one on screen.
    [[nodiscard]] QRectF rectInPixels(double left, double top, double width, double height) const;

    // What fonts and pens grow by.
    [[nodiscard]] double layoutScale() const { return layoutScale_; }

private:
    double originX_ = 0;
    double originY_ = 0;
    double pixelsPerUnitX_ = 1;  // negative when x grows to the left
    double pixelsPerUnitY_ = 1;  // negative when y grows upward
    double layoutScale_ = 1;
};

}  // namespace pimo::desktop
