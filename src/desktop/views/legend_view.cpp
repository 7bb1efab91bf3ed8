// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/views/legend_view.h"

#include <QScrollBar>

namespace pimo::desktop {

// Nests the legend's canvas and scroll bar in a frame that is itself a child of the toolbar, and
// ties the scroll bar to the core, whose events leave as LegendScroll. The binding takes the
// scroll bar by reference, so that widget must be made first.
LegendView::LegendView(Session& session, WindowlessPainter& windowless, QWidget* toolbar)
    : frame_(new PictureBoxView(session.canon().FLegende, windowless, toolbar)),
      canvas_(new PictureBoxView(session.canon().Legende, windowless, frame_)),
      scrollBar_(new QScrollBar(frame_)),
      scrollBinding_(session.canon().VScrolleg, *scrollBar_, session,
                     [](ScrollAction action, std::int16_t value) -> Event {
                         return LegendScroll{action, value};
                     })
{
    frame_->setObjectName(QStringLiteral("FLegende"));
    canvas_->setObjectName(QStringLiteral("Legende"));
    scrollBar_->setObjectName(QStringLiteral("VScrolleg"));
    // The scroll bar stays above the canvas, which scrolling moves under it.
    scrollBar_->raise();
}

void LegendView::sync(const Viewport& viewport)
{
    // The frame goes first: the canvas and the scroll bar are both placed from its inside origin,
    // which must already be that of this viewport.
    frame_->sync(viewport);
    canvas_->sync(viewport, frame_->insideOrigin());
    scrollBinding_.sync(viewport, frame_->insideOrigin());
}

}  // namespace pimo::desktop
