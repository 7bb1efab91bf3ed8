// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>

#include "ui/units.h"

namespace pimo::desktop {

// Where the program's layout stands on the real screen: uniformly scaled to
// fill it and centred, the rest left to the frame's letterbox.
class Viewport {
public:
    // Twips in a pixel of the layout, for the whole front-end and the display port.
    static constexpr double kTwipsPerPixel = pimo::kTwipsPerPixel;

    Viewport() = default;
    // Fits a layout of `layoutPixels` into a screen of `screenPixels`.
    static Viewport fit(QSizeF layoutPixels, QSizeF screenPixels);

    [[nodiscard]] double scale() const { return scale_; }
    [[nodiscard]] QSizeF layoutPixels() const { return layout_; }
    // The layout's place on the screen, in screen pixels.
    [[nodiscard]] QRect screenRect() const;

    // A length in twips as screen pixels.
    [[nodiscard]] double pixels(double twips) const { return twips / kTwipsPerPixel * scale_; }
    // A rectangle in twips, relative to any container of the layout, as a widget
    // geometry; rounding each edge keeps neighbours edge to edge.
    [[nodiscard]] QRect deviceRect(double left, double top, double width, double height) const;

    friend bool operator==(const Viewport&, const Viewport&) = default;

private:
    double scale_ = 1;
    QPointF origin_;
    QSizeF layout_;
};

}  // namespace pimo::desktop
