// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QSizeF>
#include <QWidget>

class QHelpEvent;

#include "commands/motion_commands.h"
#include "desktop/painting/clock_marks.h"
#include "desktop/painting/picture_library.h"
#include "desktop/painting/scene_painter.h"
#include "range/canon.h"
#include "shell/event.h"

namespace pimo::desktop {

// Converts a pixel of a scene widget of `widgetSize` into scene units: x to
// the right, z upward.
[[nodiscard]] QPointF scenePointAt(const Canon& canon, QPointF widgetPixel, QSizeF widgetSize);

// The scene `Fond`: paints the core's scene and tells its pointer events in
// scene units, the cannon's picture included; the core decides which control
// takes each, and the widget shows that control's pointer. A drag keeps every
// pointer event, wherever the pointer goes, until the core ends it.
class SceneWidget : public QWidget {
    Q_OBJECT

public:
    SceneWidget(Canon& canon, PictureLibrary& pictures, QWidget* parent);

    // Shows the core's scene again at `layoutScale`.
    void sync(double layoutScale);

    [[nodiscard]] const ScenePainter& scenePainter() const { return painter_; }

Q_SIGNALS:
    // `buttonsHeld`: a mouse button is still down once the event is over.
    void scenePointer(pimo::PointerAction action, QPointF sceneUnits, bool buttonsHeld);
    // The grab ended without a release, when another window took the pointer.
    void pointerLost();
    void motionCommand(pimo::MotionCommand command);
    // The context menu's entries.
    void pauseChosen();
    void stepChosen();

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
    ShownPointer pointer_;
    ClockMarks clockMarks_;
};

}  // namespace pimo::desktop
