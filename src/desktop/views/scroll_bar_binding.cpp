// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/views/scroll_bar_binding.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include "desktop/painting/scaled_scroll_bar_style.h"

namespace pimo::desktop {

namespace {

// Ties a QScrollBar to a core scroll bar in both directions. The widget's signals go to the
// session as events, with the value narrowed to 16 bits, and sync() copies the core's state back
// into the widget.
std::int16_t coreValue(int value)
{
    return static_cast<std::int16_t>(value);
}

}  // namespace

// The connections capture the session and the widget by reference, not the binding itself, so the
// session has to outlive the widget.
ScrollBarBinding::ScrollBarBinding(const ScrollBar& core, QScrollBar& widget, Session& session,
                                   ScrollEvent toEvent)
    : core_(&core), widget_(&widget), style_(new ScaledScrollBarStyle(&widget))
{
    widget.setStyle(style_);
    widget.setOrientation(core.Orientation == Orientation::Horizontal ? Qt::Horizontal
                                                                      : Qt::Vertical);
    QObject::connect(&widget, &QScrollBar::valueChanged, &widget,
                     [&session, &widget, toEvent](int value) {
                         const ScrollAction action =
                             widget.isSliderDown() ? ScrollAction::DragThumb : ScrollAction::Set;
                         session.deliver(toEvent(action, coreValue(value)));
                     });
    // Sent even if the value has not changed since the last drag event, so that the core learns
    // the drag is over.
    QObject::connect(&widget, &QScrollBar::sliderReleased, &widget, [&session, &widget, toEvent] {
        session.deliver(toEvent(ScrollAction::ReleaseThumb, coreValue(widget.value())));
    });
}

void ScrollBarBinding::sync(const Viewport& viewport, QPoint containerOrigin)
{
    // Without this, setRange() and setValue() could emit valueChanged and deliver the core's own
    // state back to it as an event.
    const QSignalBlocker quiet(widget_);
    style_->setScale(viewport.scale());
    // Set before the value, which Qt clamps to the current range: with an old maximum of 10, a new
    // value of 50 would become 10.
    widget_->setRange(core_->Min, core_->Max);
    widget_->setSingleStep(core_->SmallChange);
    widget_->setPageStep(core_->LargeChange);
    widget_->setValue(core_->Value());
    widget_->setGeometry(viewport.deviceRect(core_->Left, core_->Top, core_->Width, core_->Height)
                             .translated(containerOrigin));
    widget_->setVisible(core_->Visible);
}

}  // namespace pimo::desktop
