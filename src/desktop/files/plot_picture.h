// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include "desktop/painting/windowless_painting.h"
#include "range/canon.h"

class QPainter;

namespace pimo::desktop {

// The graph window as it is copied, saved and printed: the plot, its curves,
// ticks and tables, with the axis names around it, drawn afresh in lines and
// texts so that a vector file keeps them as such.
class PlotPicture {
public:
    PlotPicture(const Canon& canon, WindowlessPainter& windowless)
        : canon_(&canon), windowless_(&windowless)
    {
    }

    // Its size in pixels at `layoutScale`.
    [[nodiscard]] QSizeF size(double layoutScale) const;
    // Paints it from the painter's origin at `layoutScale`.
    void paint(QPainter& painter, double layoutScale) const;

    [[nodiscard]] QImage image(double layoutScale, qreal pixelRatio) const;
    [[nodiscard]] QByteArray svg(double layoutScale) const;
    [[nodiscard]] QByteArray png(double layoutScale) const;
    // A landscape A4 page, the picture as large as it fits.
    [[nodiscard]] QByteArray pdf() const;
    // Paints it as large as it fits into `page`, from the painter's origin.
    void paintFitted(QPainter& painter, QSizeF page) const;

private:
    const Canon* canon_;
    WindowlessPainter* windowless_;
};

}  // namespace pimo::desktop
