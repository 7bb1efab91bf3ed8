// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "desktop/painting/box_canvas.h"
#include "desktop/painting/picture_library.h"
#include "desktop/painting/viewport.h"
#include "desktop/painting/windowless_painting.h"
#include "ui/picture_box.h"

namespace pimo::desktop {

// A picture box of the form: its border, background, picture and kept
// drawing, then the visible windowless controls it holds, back to front.
class PictureBoxView : public QWidget {
public:
    PictureBoxView(PictureBox& box, WindowlessPainter& windowless, QWidget* parent);

    // Places the box in its container, whose inside starts at `containerOrigin`,
    // and shows it as the core has it, the widgets it holds included.
    void sync(const Viewport& viewport, QPoint containerOrigin = {});

    // Where the inside of the box starts, for the widgets it holds.
    [[nodiscard]] QPoint insideOrigin() const { return {border_, border_}; }
    [[nodiscard]] qsizetype keptImageBytes() const { return canvas_.keptImageBytes(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Shows the widgets the box holds; called at the end of every sync while
    // the box is shown, for nothing of a hidden box can be seen.
    virtual void syncChildren(const Viewport& /*viewport*/) {}

private:
    [[nodiscard]] QRect inside() const;

    const PictureBox* box_;
    WindowlessPainter* windowless_;
    BoxCanvas canvas_;
    double scale_ = 1;
    int border_ = 0;
    ShownPointer pointer_;
};

}  // namespace pimo::desktop
