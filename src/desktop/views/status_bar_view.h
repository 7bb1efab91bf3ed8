// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include <QWidget>

#include "desktop/painting/paint_record.h"
#include "desktop/painting/picture_library.h"
#include "desktop/painting/viewport.h"
#include "ui/status_bar.h"

namespace pimo::desktop {

// One panel of the status bar: its bevel, its picture left of its text.
class PanelView : public QWidget {
    Q_OBJECT

public:
    PanelView(const StatusBar& bar, std::size_t index, PictureLibrary& pictures, QWidget* parent);

    void sync(double scale);
    [[nodiscard]] QString text() const;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] const Panel& panel() const { return bar_->panel(index_); }

    const StatusBar* bar_;
    std::size_t index_;
    PictureLibrary* pictures_;
    double scale_ = 1;
    PaintRecord shown_;
};

// `StatusBar1`: its panels left to right, each as wide as the core has it.
class StatusBarView : public QWidget {
    Q_OBJECT

public:
    StatusBarView(const StatusBar& bar, PictureLibrary& pictures, QWidget* parent);

    void sync(const Viewport& viewport);
    // Panel `index` (1-based).
    [[nodiscard]] PanelView* panelWidget(std::size_t index) const { return panels_.at(index - 1); }

Q_SIGNALS:
    void panelClicked(std::size_t index);

private:
    const StatusBar* bar_;
    std::vector<PanelView*> panels_;
};

}  // namespace pimo::desktop
