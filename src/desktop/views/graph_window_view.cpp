// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/views/graph_window_view.h"

namespace pimo::desktop {

// Shows the graph window as two nested picture boxes, the plot being a child of the frame. The
// frame must be synced first, because the plot is placed from the frame's inside origin; stacking
// the frame carries the plot along.
GraphWindowView::GraphWindowView(Canon& canon, WindowlessPainter& windowless, QWidget* parent)
    : frame_(new PictureBoxView(canon.Graphefond, windowless, parent)),
      plot_(new PictureBoxView(canon.graph, windowless, frame_))
{
    frame_->setObjectName(QStringLiteral("Graphefond"));
    plot_->setObjectName(QStringLiteral("graph"));
}

void GraphWindowView::stackUnder(QWidget* widget)
{
    frame_->stackUnder(widget);
}

void GraphWindowView::sync(const Viewport& viewport)
{
    frame_->sync(viewport);
    plot_->sync(viewport, frame_->insideOrigin());
}

}  // namespace pimo::desktop
