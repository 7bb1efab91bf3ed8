// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include <QRect>
#include <QToolButton>
#include <QWidget>

#include "desktop/painting/picture_library.h"
#include "desktop/painting/viewport.h"
#include "ui/toolbar.h"

namespace pimo::desktop {

// A toolbar push button whose pressed look is the core's `Value`, shown as its
// checked state: a click never latches it by itself.
class ToolbarButton : public QToolButton {
    Q_OBJECT

public:
    using QToolButton::QToolButton;

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent* event) override;
};

// `Toolbar1`: one ToolbarButton per push button, at the core's lefts, with
// separators drawn in their gaps. Pointer travel over the whole bar, disabled
// buttons included, is reported so that the core can choose the pointer.
class ToolbarView : public QWidget {
    Q_OBJECT

public:
    ToolbarView(const Toolbar& toolbar, PictureLibrary& pictures, QWidget* parent);

    void sync(const Viewport& viewport);

    // The widget of button `index` (1-based); null for a separator or the placeholder.
    [[nodiscard]] ToolbarButton* buttonWidget(std::size_t index) const
    {
        return buttons_.at(index - 1);
    }

Q_SIGNALS:
    void buttonClicked(std::size_t index);
    void pointerMoved();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct ShownIcon {
        std::int16_t image = -1;
        QSize size;
    };
    void showIcon(std::size_t index, QSize iconSize);

    const Toolbar* toolbar_;
    PictureLibrary* pictures_;
    std::vector<ToolbarButton*> buttons_;
    std::vector<ShownIcon> icons_;
    ShownPointer pointer_;
    Viewport viewport_;
    std::vector<QRect> separatorGaps_;  // in the bar's pixels
};

// Starts drawing the icons of the bar's push buttons, as a bar shown at
// `viewport` on a device of `pixelRatio` will ask for them, on other threads.
void prepareToolbarIcons(PictureLibrary& pictures, const Toolbar& toolbar, const Viewport& viewport,
                         qreal pixelRatio);

}  // namespace pimo::desktop
