// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>

#include "desktop/session.h"
#include "desktop/viewport.h"
#include "ui/scroll_bar.h"

class QScrollBar;

namespace pimo::desktop {

class ScaledScrollBarStyle;

// Makes a QScrollBar stand for a core scroll bar: arrow and trough clicks reach
// the core as SetValue, the thumb as DragThumb and ReleaseThumb, and the widget
// shows the core's range and value after every event.
class ScrollBarBinding {
public:
    ScrollBarBinding(ScrollBar& core, QScrollBar& widget, Session& session);

    // Places the bar in its container, whose inside starts at `containerOrigin`.
    void sync(const Viewport& viewport, QPoint containerOrigin = {});

private:
    const ScrollBar* core_;
    QScrollBar* widget_;
    ScaledScrollBarStyle* style_;
};

}  // namespace pimo::desktop
