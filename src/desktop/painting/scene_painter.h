// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRegion>
#include <QSize>

#include "desktop/painting/arrow_layer.h"
#include "desktop/painting/box_canvas.h"
#include "desktop/painting/windowless_painting.h"
#include "range/canon.h"

class QPainter;

namespace pimo::desktop {

// Paints the scene `Fond`: the landscape, then its visible windowless controls
// back to front with the velocity arrows over the dots and under the
// overlay's lines and labels, and tells after every event what of it must be painted
// again. It needs no window, so it can paint into an image as well.
class ScenePainter {
public:
    ScenePainter(Canon& canon, PictureLibrary& pictures);
    // The layer between the children paints through this painter.
    ScenePainter(const ScenePainter&) = delete;
    ScenePainter& operator=(const ScenePainter&) = delete;

    // Follows the scene, shown `pixels` large on a device of `pixelRatio`.
    [[nodiscard]] Repaint sync(QSize pixels, qreal pixelRatio);
    // At a new size, starts drawing the landscape and the images shown for a
    // paint at that size, on other threads.
    void prepare(QSize pixels, qreal pixelRatio);
    // Paints what of the scene lies in `area`.
    void paint(QPainter& painter, QSize pixels, const QRegion& area);
    void paint(QPainter& painter, QSize pixels) { paint(painter, pixels, QRect({0, 0}, pixels)); }

    [[nodiscard]] const ArrowLayer& arrows() const { return arrows_; }

private:
    // Lays the arrows out again when the scene is shown at another size or scale.
    void followSize(QSize pixels, double layoutScale);

    const Canon* canon_;
    WindowlessPainter windowless_;
    BoxCanvas canvas_;
    ArrowLayer arrows_;
    BetweenLayer between_;
    QSize arrowsPixels_;
    double arrowsScale_ = 0;
    QSize preparedSize_;
    qreal preparedRatio_ = 0;
};

// Starts drawing the landscape and the images of the scene shown `pixels`
// large on a device of `pixelRatio`, on other threads.
void prepareScene(WindowlessPainter& windowless, const Canon& canon, QSize pixels,
                  qreal pixelRatio);

// Pixels of a layout pixel when `Fond` is shown `widthPixels` wide.
[[nodiscard]] double sceneLayoutScale(const Canon& canon, double widthPixels);

}  // namespace pimo::desktop
