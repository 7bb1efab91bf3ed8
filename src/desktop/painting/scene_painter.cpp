// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/painting/scene_painter.h"

#include <variant>

#include <QPainter>

#include "desktop/painting/viewport.h"

namespace pimo::desktop {

// A scene designed 800 layout pixels wide and shown 1600 wide gives 2. A scene without a width
// gives 1, which avoids the division by zero.
double sceneLayoutScale(const Canon& canon, double widthPixels)
{
    const double designWidth = canon.Fond.Width / Viewport::kTwipsPerPixel;
    return designWidth > 0 ? widthPixels / designWidth : 1.0;
}

ScenePainter::ScenePainter(Canon& canon, PictureLibrary& pictures)
    : canon_(&canon), windowless_(pictures), canvas_(canon.Fond, windowless_), arrows_(canon)
{
    // The overlay's axes, vector and texts stay readable over the arrows.
    between_.above = [](const Child& child) {
        return std::holds_alternative<Line*>(child) || std::holds_alternative<Label*>(child);
    };
    between_.paint = [this](QPainter& painter, const QRegion& area) {
        arrows_.paint(painter, area);
    };
}

// Records the size and scale the arrows were laid out for, which sync() and paint() compare with
// their own. The first scale is 0, so the first call of either lays them out.
void ScenePainter::followSize(QSize pixels, double layoutScale)
{
    arrowsPixels_ = pixels;
    arrowsScale_ = layoutScale;
    arrows_.rebuild(UnitMapping(canon_->Fond, QSizeF(pixels), layoutScale), pixels);
}

void ScenePainter::prepare(QSize pixels, qreal pixelRatio)
{
    // Only a new size or ratio starts the work again; a change in the scene at the same size does
    // not.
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
        if (const auto* image = std::get_if<Image*>(&child);
            image != nullptr && (*image)->Visible) {
            windowless.prepare(mapping, **image, pixelRatio);
        }
    });
}

// The canvas must be synced first, because the arrows work from the changes it has just found. The
// area returned joins what both of them need painted again.
Repaint ScenePainter::sync(QSize pixels, qreal pixelRatio)
{
    const double layoutScale = sceneLayoutScale(*canon_, pixels.width());
    Repaint repaint = canvas_.sync(pixels, layoutScale, pixelRatio);
    if (repaint.everything || pixels != arrowsPixels_ || layoutScale != arrowsScale_) {
        followSize(pixels, layoutScale);
        // `everything` already covers the whole scene, so the area is left empty and the arrows
        // are laid out anew instead of being compared.
        return {true, {}};
    }
    DirtyRegion dirty(pixels);
    arrows_.sync(UnitMapping(canon_->Fond, QSizeF(pixels), layoutScale), pixels,
                 canvas_.lastChanges(), dirty);
    repaint.area += dirty.region();
    return repaint;
}

void ScenePainter::paint(QPainter& painter, QSize pixels, const QRegion& area)
{
    const double layoutScale = sceneLayoutScale(*canon_, pixels.width());
    // Checked here as well as in sync(), so that the scene can be painted at another size, such as
    // into an image, without a sync before it.
    if (pixels != arrowsPixels_ || layoutScale != arrowsScale_) {
        followSize(pixels, layoutScale);
    }
    // The canvas paints the arrows itself through `between_`, when it comes to the children that
    // lie above them.
    canvas_.paint(painter, pixels, layoutScale, area, &between_);
}

}  // namespace pimo::desktop
