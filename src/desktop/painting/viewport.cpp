// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/painting/viewport.h"

#include <algorithm>
#include <cmath>

namespace pimo::desktop {

// The smaller ratio wins, so that the whole layout fits, and the space left over is split evenly.
// A layout of 800 x 600 on 1920 x 1080 gets min(2.4, 1.8) = 1.8, is shown 1440 x 1080 and starts
// at 240, 0.
Viewport Viewport::fit(QSizeF layoutPixels, QSizeF screenPixels)
{
    Viewport viewport;
    viewport.layout_ = layoutPixels;
    if (layoutPixels.isEmpty()) {
        return viewport;
    }
    viewport.scale_ = std::min(screenPixels.width() / layoutPixels.width(),
                               screenPixels.height() / layoutPixels.height());
    const QSizeF shown = layoutPixels * viewport.scale_;
    viewport.origin_ = QPointF((screenPixels.width() - shown.width()) / 2,
                               (screenPixels.height() - shown.height()) / 2);
    return viewport;
}

QRect Viewport::screenRect() const
{
    const QPointF bottomRight = origin_ + QPointF(layout_.width(), layout_.height()) * scale_;
    // A QRect made of two points includes both, hence the - 1: edges at 240 and 1680 give a last
    // column of 1679 and a width of 1440.
    return QRect(QPoint(qRound(origin_.x()), qRound(origin_.y())),
                 QPoint(qRound(bottomRight.x()) - 1, qRound(bottomRight.y()) - 1));
}

QRect Viewport::deviceRect(double left, double top, double width, double height) const
{
    const auto edge = [this](double twips) { return static_cast<int>(std::lround(pixels(twips))); };
    const int x = edge(left);
    const int y = edge(top);
    // Edges are rounded, not sizes, so that neighbours sharing an edge meet. Edges at 10.4 and
    // 20.6 give x = 10 and a width of 11. A negative size becomes 0.
    return QRect(x, y, std::max(0, edge(left + width) - x), std::max(0, edge(top + height) - y));
}

}  // namespace pimo::desktop
