// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "desktop/views/picture_box_view.h"
#include "range/canon.h"

namespace pimo::desktop {

// The graph window: the frame `Graphefond` with its axis names and origin
// label, and the plot `graph` showing its kept drawing in its own scale.
class GraphWindowView {
public:
    GraphWindowView(Canon& canon, WindowlessPainter& windowless, QWidget* parent);

    void sync(const Viewport& viewport);
    // Puts the window directly under `widget`.
    void stackUnder(QWidget* widget);

private:
    PictureBoxView* frame_;
    PictureBoxView* plot_;
};

}  // namespace pimo::desktop
