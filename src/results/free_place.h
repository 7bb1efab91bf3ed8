// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "ui/picture_box.h"
#include "ui/ports.h"

namespace pimo {

// A place in a picture box, in pixels of the layout from the box's top-left
// corner: the box's units are spread over its size in twips, as the front-end
// spreads them over the box at any scale.
struct PixelPoint {
    double x = 0;
    double y = 0;
};

// How a box's units fall on the pixels of the layout.
class BoxPixels {
public:
    explicit BoxPixels(const PictureBox& box);

    [[nodiscard]] double width() const { return width_; }
    [[nodiscard]] double height() const { return height_; }
    [[nodiscard]] PixelPoint toPixels(double x, double y) const;
    [[nodiscard]] double toUnitsX(double pixelX) const;
    [[nodiscard]] double toUnitsY(double pixelY) const;

private:
    double width_;
    double height_;
    double left_;
    double top_;
    double pixelsPerUnitX_;  // negative where the units grow to the left
    double pixelsPerUnitY_;  // negative where they grow upward
};

// The top-left corner of a free place for a block of `width` x `height`
// pixels in the box: `clearance` pixels away from every line and text drawn
// into the box and from its edges. Of all free places the highest, and of
// those the rightmost; none when the drawing leaves no room.
[[nodiscard]] std::optional<PixelPoint> findFreePlace(const PictureBox& box,
                                                      const TextMetrics& metrics, double width,
                                                      double height, double clearance);

}  // namespace pimo
