// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/views/scene_widget.h"

#include <cmath>

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include "commands/key_table.h"
#include "desktop/painting/font_stand_ins.h"
#include "desktop/painting/unit_mapping.h"
#include "desktop/painting/viewport.h"
#include "range/flight_clock.h"
#include "results/dot_readout.h"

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
    // A dot reads the same whichever window the desktop has made active.
    setAttribute(Qt::WA_AlwaysShowToolTips);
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

void SceneWidget::mousePressEvent(QMouseEvent* event)
{
    forward(PointerAction::Press, *event);
}

void SceneWidget::mouseMoveEvent(QMouseEvent* event)
{
    forward(PointerAction::Move, *event);
}

void SceneWidget::mouseReleaseEvent(QMouseEvent* event)
{
    forward(PointerAction::Release, *event);
}

void SceneWidget::contextMenuEvent(QContextMenuEvent* event)
{
    if (canon_->DraggingCannon || canon_->DraggingVector) {
        return;
    }
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("sceneMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setFont(standInFont(Font{}, layoutScale_));
    for (const MotionMenuEntry& entry : kMotionMenu) {
        QAction* action = menu->addAction(
            QString::fromUtf8(entry.title.data(), static_cast<qsizetype>(entry.title.size())) +
            QLatin1Char('\t') + QString::fromStdString(motionKeyName(entry.command)));
        action->setCheckable(entry.checkable);
        action->setChecked(motionCommandChecked(*canon_, entry.command));
        action->setEnabled(motionCommandEnabled(*canon_, entry.command));
        connect(action, &QAction::triggered, this,
                [this, command = entry.command] { Q_EMIT motionCommand(command); });
        if (entry.command == MotionCommand::VelocityChanges) {
            menu->addSeparator();
        }
    }
    // The flight's clock, offered as the core's clock allows it.
    menu->addSeparator();
    QAction* pause = menu->addAction(QStringLiteral("Pause\tP"));
    pause->setCheckable(true);
    pause->setChecked(clockPaused(*canon_));
    pause->setEnabled(clockRunsAShot(*canon_));
    connect(pause, &QAction::triggered, this, &SceneWidget::pauseChosen);
    QAction* step = menu->addAction(QStringLiteral("Pas suivant\t."));
    step->setEnabled(clockPaused(*canon_));
    connect(step, &QAction::triggered, this, &SceneWidget::stepChosen);
    // The menu takes the pointer, and the release of the press that opened it.
    Q_EMIT pointerLost();
    menu->popup(event->globalPos());
}

bool SceneWidget::event(QEvent* event)
{
    if (event->type() == QEvent::UngrabMouse || event->type() == QEvent::WindowDeactivate) {
        Q_EMIT pointerLost();
    }
    if (event->type() == QEvent::ToolTip) {
        showDotTip(static_cast<const QHelpEvent&>(*event));
        return true;
    }
    return QWidget::event(event);
}

// Asked when the pointer rests, never per move nor per tick.
void SceneWidget::showDotTip(const QHelpEvent& event)
{
    const QPointF scene = scenePointAt(*canon_, event.pos(), size());
    const std::optional<std::string> tip = dotTipAt(*canon_, {scene.x(), scene.y()});
    if (!tip) {
        QToolTip::hideText();
        return;
    }
    // The tip stays while the pointer stays on its dot.
    const int reach = static_cast<int>(std::ceil(kHoverReach * layoutScale_));
    QToolTip::showText(event.globalPos(), QString::fromStdString(*tip), this,
                       QRect(event.pos() - QPoint(reach, reach), QSize(2 * reach, 2 * reach)));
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
