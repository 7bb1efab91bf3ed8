// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "desktop/views/picture_box_view.h"
#include "desktop/views/scroll_bar_binding.h"
#include "desktop/views/session.h"

class QScrollBar;

namespace pimo::desktop {

// The legend laid into the toolbar: the frame `FLegende`, the canvas `Legende`
// with its kept drawing and colour swatches, and the scroll bar `VScrolleg`.
class LegendView {
public:
    LegendView(Session& session, WindowlessPainter& windowless, QWidget* toolbar);

    void sync(const Viewport& viewport);

private:
    PictureBoxView* frame_;
    PictureBoxView* canvas_;
    QScrollBar* scrollBar_;
    ScrollBarBinding scrollBinding_;
};

}  // namespace pimo::desktop
