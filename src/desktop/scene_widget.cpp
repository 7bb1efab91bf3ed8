// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/scene_widget.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "desktop/font_stand_ins.h"
#include "desktop/unit_mapping.h"
#include "desktop/viewport.h"
#include "range/flight_clock.h"

namespace pimo::desktop {

ScenePoint scenePointAt(const Canon& canon, QPointF widgetPixel, QSizeF widgetSize)
{
    const UnitMapping mapping(canon.Fond, widgetSize, sceneLayoutScale(canon, widgetSize.width()));
    ScenePoint point;
    point.scene = mapping.toUnits(widgetPixel);
    // One scene unit is one pixel of the layout at any scale, as many twips as a pixel.
    const Image& cannon = canon.ICanon;
    point.onCannon = QPointF(point.scene.x() - cannon.Left, cannon.Top - point.scene.y()) *
                     Viewport::kTwipsPerPixel;
    point.overCannon = cannon.Visible && point.scene.x() >= cannon.Left &&
                       point.scene.x() < cannon.Left + cannon.Width &&
                       point.scene.y() <= cannon.Top &&
                       point.scene.y() > cannon.Top - cannon.Height;
    return point;
}

SceneWidget::SceneWidget(Canon& canon, PictureLibrary& pictures, QWidget* parent)
    : QWidget(parent), canon_(&canon), pictures_(&pictures), painter_(canon, pictures)
{
    setObjectName(QStringLiteral("Fond"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void SceneWidget::sync(double layoutScale)
{
    layoutScale_ = layoutScale;
    // The size is known from here on, well before the first paint needs the landscape.
    painter_.prepare(size(), devicePixelRatioF());
    setVisible(canon_->Fond.Visible);
    showPointer();
    requestRepaint(*this, painter_.sync(size(), devicePixelRatioF()));
    clockMarks_.sync(*this, *canon_, layoutScale);
}

void SceneWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter_.paint(painter, size(), event->region());
    clockMarks_.paint(painter, event->region());
}

// The menu's entries are offered as the core's clock allows them.
void SceneWidget::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.setFont(standInFont(Font{}, layoutScale_));
    QAction* pause = menu.addAction(QStringLiteral("Pause"));
    pause->setCheckable(true);
    pause->setChecked(clockPaused(*canon_));
    pause->setEnabled(clockRunsAShot(*canon_));
    QAction* step = menu.addAction(QStringLiteral("Pas suivant"));
    step->setEnabled(clockPaused(*canon_));
    const QAction* chosen = menu.exec(event->globalPos());
    if (chosen == pause) {
        Q_EMIT pauseChosen();
    } else if (chosen == step) {
        Q_EMIT stepChosen();
    }
}

void SceneWidget::mousePressEvent(QMouseEvent* event)
{
    // The right button opens the context menu, which takes its release.
    if (event->button() == Qt::RightButton) {
        return;
    }
    if (!capturedByCannon_) {
        capturedByCannon_ = scenePointAt(*canon_, event->position(), size()).overCannon;
    }
    forward(PointerAction::Press, *event);
}

void SceneWidget::mouseMoveEvent(QMouseEvent* event)
{
    // A move with no button down follows a release that never reached us.
    if (event->buttons() == Qt::NoButton) {
        capturedByCannon_.reset();
    }
    forward(PointerAction::Move, *event);
}

void SceneWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        return;
    }
    forward(PointerAction::Release, *event);
    if (event->buttons() == Qt::NoButton) {
        capturedByCannon_.reset();
    }
}

bool SceneWidget::event(QEvent* event)
{
    // The grab can end without a release, when another window takes the pointer.
    if (event->type() == QEvent::UngrabMouse || event->type() == QEvent::WindowDeactivate) {
        capturedByCannon_.reset();
    }
    return QWidget::event(event);
}

void SceneWidget::forward(PointerAction action, const QMouseEvent& event)
{
    const ScenePoint point = scenePointAt(*canon_, event.position(), size());
    pointerOverCannon_ = capturedByCannon_.value_or(point.overCannon);
    if (pointerOverCannon_) {
        Q_EMIT cannonPointer(action, event.button(), point.onCannon);
    } else {
        Q_EMIT scenePointer(action, event.button(), point.scene);
    }
    holdPointerDuringDrag();
    showPointer();
}

// A drag of the cannon or of the vector keeps every pointer event, wherever the
// pointer goes, until the core ends it at the release.
void SceneWidget::holdPointerDuringDrag()
{
    const bool dragging = canon_->DraggingCannon || canon_->DraggingVector;
    if (dragging && mouseGrabber() != this) {
        grabMouse();
    } else if (!dragging && mouseGrabber() == this) {
        releaseMouse();
    }
}

void SceneWidget::showPointer()
{
    const PointerShape& pointer =
        pointerOverCannon_ ? canon_->ICanon.Pointer : canon_->Fond.Pointer;
    pointer_.show(*this, *pictures_, pointer, layoutScale_);
}

}  // namespace pimo::desktop
