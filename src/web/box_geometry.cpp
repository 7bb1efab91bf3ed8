// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/box_geometry.h"

#include <cmath>

namespace pimo::web {

// Turns places kept in twips or in a picture box's own scale into layout pixels. BoxMapping fixes
// an origin and a factor per axis when it is built, and toPixels and toUnits apply them in
// opposite directions. The functions after it place parts of the form through twipsArea.
BoxMapping::BoxMapping(const PictureBox& box, const PixelRect& area) : box_(area)
{
    if (box.hasUserScale()) {
        originX_ = box.ScaleLeft;
        originY_ = box.ScaleTop;
        pixelsPerUnitX_ = area.width / box.ScaleWidth;
        pixelsPerUnitY_ = area.height / box.ScaleHeight;
    }
}

PixelPoint BoxMapping::toPixels(double x, double y) const
{
    return {box_.x + (x - originX_) * pixelsPerUnitX_, box_.y + (y - originY_) * pixelsPerUnitY_};
}

PixelPoint BoxMapping::toUnits(PixelPoint pixel) const
{
    return {(pixel.x - box_.x) / pixelsPerUnitX_ + originX_,
            (pixel.y - box_.y) / pixelsPerUnitY_ + originY_};
}

PixelRect BoxMapping::area(double left, double top, double width, double height) const
{
    // A user scale may run upwards, which makes a factor negative. The corner needs that sign to
    // land in the right place, but the size must stay positive or contains would reject every
    // point.
    const PixelPoint corner = toPixels(left, top);
    return {corner.x, corner.y, width * std::abs(pixelsPerUnitX_),
            height * std::abs(pixelsPerUnitY_)};
}

PixelRect sceneArea(const Canon& canon)
{
    return twipsArea(canon.Fond.Left, canon.Fond.Top, canon.Fond.Width, canon.Fond.Height);
}

PixelRect toolbarButtonArea(const Toolbar& toolbar, std::size_t index)
{
    const Button& button = toolbar.button(index);
    return twipsArea(toolbar.buttonLeft(index), (toolbar.Height - toolbar.ButtonHeight) / 2,
                     toolbar.buttonWidth(button), toolbar.ButtonHeight);
}

PixelRect statusBarArea(const Canon& canon)
{
    return twipsArea(0, canon.ScaleHeight - canon.StatusBar1.Height, canon.ScaleWidth,
                     canon.StatusBar1.Height);
}

PixelRect statusPanelArea(const Canon& canon, std::size_t index)
{
    const PixelRect bar = statusBarArea(canon);
    const StatusBar& status = canon.StatusBar1;
    // panelLeft counts from the bar's own left edge, so the result is shifted by the bar's place
    // on the form.
    return offset(twipsArea(status.panelLeft(index), 0, status.panel(index).Width, status.Height),
                  bar);
}

}  // namespace pimo::web
