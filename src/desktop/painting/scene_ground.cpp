// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/painting/scene_ground.h"

#include <QPaintDevice>
#include <QPainter>

namespace pimo::desktop {

// A stale image is left alone, since the next paint() draws all of it anew. This also keeps the
// painter off the null image there is before the first paint() and after release().
void SceneGround::follow(ScenePainter& scene, const Repaint& repaint)
{
    if (repaint.everything) {
        stale_ = true;
    } else if (!stale_ && !repaint.area.isEmpty()) {
        paintScene(scene, repaint.area);
    }
}

void SceneGround::paintScene(ScenePainter& scene, const QRegion& area)
{
    QPainter painter(&image_);
    // Keeps the pixels outside the area as they were, even where something painted crosses its
    // edge.
    painter.setClipRegion(area);
    scene.paint(painter, pixels_, area);
}

void SceneGround::paint(QPainter& painter, ScenePainter& scene, QSize pixels, const QRegion& area)
{
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize devicePixels = (QSizeF(pixels) * ratio).toSize();
    if (stale_ || pixels != pixels_ || image_.size() != devicePixels ||
        image_.devicePixelRatio() != ratio) {
        // Must be set before paintScene(), which reads it for the size of the scene.
        pixels_ = pixels;
        image_ = QImage(devicePixels, QImage::Format_ARGB32_Premultiplied);
        image_.setDevicePixelRatio(ratio);
        paintScene(scene, QRegion(QRect(QPoint(0, 0), pixels)));
        stale_ = false;
    }
    for (const QRect& rect : area) {
        // The source is in the image's device pixels: at ratio 2, a 30 x 40 rectangle at 10, 20 is
        // read as 60 x 80 from 20, 40.
        const QRectF source(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio);
        painter.drawImage(QRectF(rect), image_, source);
    }
}

void SceneGround::release()
{
    image_ = QImage();
    stale_ = true;
}

}  // namespace pimo::desktop
