// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>

#include <QPoint>

#include "desktop/painting/viewport.h"
#include "desktop/views/session.h"
#include "shell/event.h"
#include "ui/scroll_bar.h"

class QScrollBar;

namespace pimo::desktop {

class ScaledScrollBarStyle;

// The event that tells the core what the pupil did to one scroll bar.
using ScrollEvent = std::function<Event(ScrollAction action, std::int16_t value)>;

// Makes a QScrollBar stand for a core scroll bar: arrow and trough clicks reach
// the core as a value asked for, the thumb as dragged and let go, and the
// widget shows the core's range and value after every event.
class ScrollBarBinding {
public:
    ScrollBarBinding(const ScrollBar& core, QScrollBar& widget, Session& session,
                     ScrollEvent toEvent);

    // Places the bar in its container, whose inside starts at `containerOrigin`.
    void sync(const Viewport& viewport, QPoint containerOrigin = {});

private:
    const ScrollBar* core_;
    QScrollBar* widget_;
    ScaledScrollBarStyle* style_;
};

}  // namespace pimo::desktop
