// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

#include "range/canon.h"

namespace pimo::web {

// Places in layout pixels, the page's own units before it scales them to the viewport.
struct PixelPoint {
    double x = 0;
    double y = 0;
};
struct PixelRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    [[nodiscard]] bool contains(PixelPoint point) const
    {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
};
// A place that shows a tool tip while the pointer rests on it.
struct Tip {
    PixelRect area;
    std::string text;
};

inline constexpr double kTwipsPerPixel = 15;

[[nodiscard]] inline PixelRect twipsArea(double left, double top, double width, double height)
{
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
            height / kTwipsPerPixel};
}
[[nodiscard]] inline PixelRect offset(PixelRect area, const PixelRect& container)
{
    area.x += container.x;
    area.y += container.y;
    return area;
}

// How the units of a picture box fall on layout pixels: its user scale spans
// its area when it has one, else its units are twips.
class BoxMapping {
public:
    BoxMapping(const PictureBox& box, const PixelRect& area);
    [[nodiscard]] PixelPoint toPixels(double x, double y) const;
    [[nodiscard]] PixelPoint toUnits(PixelPoint pixel) const;
    // The area of a control whose corner (left, top) is its top-left one on screen.
    [[nodiscard]] PixelRect area(double left, double top, double width, double height) const;
    [[nodiscard]] double pixelsPerUnitX() const { return pixelsPerUnitX_; }

private:
    PixelRect box_;
    double originX_ = 0;
    double originY_ = 0;
    double pixelsPerUnitX_ = 1 / kTwipsPerPixel;
    double pixelsPerUnitY_ = 1 / kTwipsPerPixel;
};

[[nodiscard]] PixelRect sceneArea(const Canon& canon);
[[nodiscard]] PixelRect toolbarButtonArea(const Toolbar& toolbar, std::size_t index);
[[nodiscard]] PixelRect statusBarArea(const Canon& canon);
[[nodiscard]] PixelRect statusPanelArea(const Canon& canon, std::size_t index);

}  // namespace pimo::web
