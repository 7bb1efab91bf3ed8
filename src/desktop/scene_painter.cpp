// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/scene_painter.h"

#include "desktop/viewport.h"

namespace pimo::desktop {

// Paints the scene through a canvas and prepares its pictures ahead for a given size and pixel
// ratio. Preparing, syncing and painting all take their scale from the width through this
// function, so they agree whenever they are given the same size.
double sceneLayoutScale(const Canon& canon, double widthPixels)
{
    const double designWidth = canon.Fond.Width / Viewport::kTwipsPerPixel;
    // A design 800 pixels wide shown 1200 wide gives 1.5; a design without width gives 1 instead
    // of a division by zero.
    return designWidth > 0 ? widthPixels / designWidth : 1.0;
}

ScenePainter::ScenePainter(Canon& canon, PictureLibrary& pictures)
    : canon_(&canon), windowless_(pictures), canvas_(canon.Fond, windowless_)
{
}

void ScenePainter::prepare(QSize pixels, qreal pixelRatio)
{
    // Returns at once for an unchanged size and ratio, so the widget can call this at each of its
    // syncs.
    if (pixels == preparedSize_ && pixelRatio == preparedRatio_) {
        return;
    }
    preparedSize_ = pixels;
    preparedRatio_ = pixelRatio;
    prepareScene(windowless_, *canon_, pixels, pixelRatio);
}

void prepareScene(WindowlessPainter& windowless, const Canon& canon, QSize pixels, qreal pixelRatio)
{
    const double layoutScale = sceneLayoutScale(canon, pixels.width());
    windowless.prepareBackground(canon.Fond, layoutScale, pixelRatio);
    const UnitMapping mapping(canon.Fond, QSizeF(pixels), layoutScale);
    canon.Fond.forEachChild([&](const Child& child) {
        // Hidden images and children of other kinds are passed over.
        if (const auto* image = std::get_if<Image*>(&child);
            image != nullptr && (*image)->Visible) {
            windowless.prepare(mapping, **image, pixelRatio);
        }
    });
}

Repaint ScenePainter::sync(QSize pixels, qreal pixelRatio)
{
    return canvas_.sync(pixels, sceneLayoutScale(*canon_, pixels.width()), pixelRatio);
}

void ScenePainter::paint(QPainter& painter, QSize pixels, const QRegion& area)
{
    canvas_.paint(painter, pixels, sceneLayoutScale(*canon_, pixels.width()), area);
}

}  // namespace pimo::desktop
