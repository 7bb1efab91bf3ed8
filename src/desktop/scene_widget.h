// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

#include <QPointF>
#include <QSizeF>
#include <QWidget>

class QHelpEvent;

#include "commands/motion_commands.h"
#include "desktop/picture_library.h"
#include "desktop/scene_painter.h"
#include "range/canon.h"

namespace pimo::desktop {

enum class PointerAction : std::uint8_t { Press, Move, Release };

// A point of the scene widget in the units the core's handlers take.
struct ScenePoint {
    QPointF scene;     // scene units: x to the right, z upward
    QPointF onCannon;  // twips from the cannon picture's top-left corner, y downward
    bool overCannon = false;
};

// Converts a pixel of a scene widget of `widgetSize` into the core's units.
[[nodiscard]] ScenePoint scenePointAt(const Canon& canon, QPointF widgetPixel, QSizeF widgetSize);

// The scene `Fond`: paints the core's scene and turns pointer events into
// scene units, or into twips on the cannon for the cannon's handlers. A press
// on the cannon keeps the following events the cannon's until the release, or
// until the grab is lost without one.
class SceneWidget : public QWidget {
    Q_OBJECT

public:
    SceneWidget(Canon& canon, PictureLibrary& pictures, QWidget* parent);

    // Shows the core's scene again at `layoutScale`.
    void sync(double layoutScale);

    [[nodiscard]] const ScenePainter& scenePainter() const { return painter_; }

Q_SIGNALS:
    void cannonPointer(pimo::desktop::PointerAction action, Qt::MouseButton button, QPointF twips);
    void scenePointer(pimo::desktop::PointerAction action, Qt::MouseButton button,
                      QPointF sceneUnits);
    void motionCommand(pimo::MotionCommand command);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The motion's commands, unless the press that opened it began a drag.
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

private:
    void forward(PointerAction action, const QMouseEvent& event);
    void holdPointerDuringDrag();
    void showPointer();
    void showDotTip(const QHelpEvent& event);

    const Canon* canon_;
    PictureLibrary* pictures_;
    ScenePainter painter_;
    double layoutScale_ = 1;
    std::optional<bool> capturedByCannon_;
    bool pointerOverCannon_ = false;
    ShownPointer pointer_;
};

}  // namespace pimo::desktop
