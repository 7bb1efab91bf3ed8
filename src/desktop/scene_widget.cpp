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

QPointF scenePointAt(const Canon& canon, QPointF widgetPixel, QSizeF widgetSize)
{
    const UnitMapping mapping(canon.Fond, widgetSize, sceneLayoutScale(canon, widgetSize.width()));
    return mapping.toUnits(widgetPixel);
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
    forward(PointerAction::Press, *event);
}

void SceneWidget::mouseMoveEvent(QMouseEvent* event)
{
    forward(PointerAction::Move, *event);
}

void SceneWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        return;
    }
    forward(PointerAction::Release, *event);
}

bool SceneWidget::event(QEvent* event)
{
    if (event->type() == QEvent::UngrabMouse || event->type() == QEvent::WindowDeactivate) {
        Q_EMIT pointerLost();
    }
    return QWidget::event(event);
}

void SceneWidget::forward(PointerAction action, const QMouseEvent& event)
{
    Q_EMIT scenePointer(action, scenePointAt(*canon_, event.position(), size()),
                        event.buttons() != Qt::NoButton);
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
        canon_->pointerOn == SceneControl::ICanon ? canon_->ICanon.Pointer : canon_->Fond.Pointer;
    pointer_.show(*this, *pictures_, pointer, layoutScale_);
}

}  // namespace pimo::desktop
