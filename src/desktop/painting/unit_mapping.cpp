// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/painting/unit_mapping.h"

#include <cmath>

#include "desktop/painting/viewport.h"

namespace pimo::desktop {

// A box with ScaleLeft -10 and ScaleWidth 20 shown 400 pixels wide has 20 pixels per unit, so x =
// 0 falls on pixel 200. A negative ScaleHeight gives a negative factor, which turns the y axis
// upward.
UnitMapping::UnitMapping(const PictureBox& box, QSizeF pixels, double layoutScale)
    : layoutScale_(layoutScale)
{
    if (box.ScaleWidth != 0 && box.ScaleHeight != 0) {
        originX_ = box.ScaleLeft;
        originY_ = box.ScaleTop;
        pixelsPerUnitX_ = pixels.width() / box.ScaleWidth;
        pixelsPerUnitY_ = pixels.height() / box.ScaleHeight;
    } else {
        // One zero extent is enough to drop the user scale on both axes. The origin then stays at
        // 0 and `pixels` is not used.
        pixelsPerUnitX_ = layoutScale_ / Viewport::kTwipsPerPixel;
        pixelsPerUnitY_ = pixelsPerUnitX_;
    }
}

QPointF UnitMapping::toPixels(double x, double y) const
{
    return {(x - originX_) * pixelsPerUnitX_, (y - originY_) * pixelsPerUnitY_};
}

QPointF UnitMapping::toUnits(QPointF pixel) const
{
    return {pixel.x() / pixelsPerUnitX_ + originX_, pixel.y() / pixelsPerUnitY_ + originY_};
}

// The factors lose their sign here, so that a flipped axis still gives a positive size.
QRectF UnitMapping::rectInPixels(double left, double top, double width, double height) const
{
    return {toPixels(left, top),
            QSizeF(width * std::abs(pixelsPerUnitX_), height * std::abs(pixelsPerUnitY_))};
}

}  // namespace pimo::desktop
