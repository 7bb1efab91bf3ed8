// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>

#include "desktop/painting/box_canvas.h"
#include "desktop/painting/scene_painter.h"

class QPainter;

namespace pimo::desktop {

// The scene as painted under a tool laid over it, kept in an image at the
// device's resolution while the tool is shown: a move of the tool alone is
// repainted by copying its band from the image, so that it costs the same
// however many dots lie under it. The scene's own changes are painted into
// the image as they come.
class SceneGround {
public:
    // Paints into the image what a sync of the scene found changed.
    void follow(ScenePainter& scene, const Repaint& repaint);
    // Paints `area` of the scene, shown `pixels` large, from the image.
    void paint(QPainter& painter, ScenePainter& scene, QSize pixels, const QRegion& area);
    // Gives the image's memory back, once the tool is put away.
    void release();

    [[nodiscard]] bool kept() const { return !image_.isNull(); }

private:
    void paintScene(ScenePainter& scene, const QRegion& area);

    QImage image_;
    QSize pixels_;
    bool stale_ = true;
};

}  // namespace pimo::desktop
