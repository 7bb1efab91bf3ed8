// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "desktop/painting/picture_library.h"
#include "desktop/views/canon_view.h"
#include "desktop/views/session.h"
#include "ui/ports.h"

namespace pimo::desktop {

// Where the layout that the display port reports stands on a frame of `framePixels`.
[[nodiscard]] Viewport frameViewport(const Display& display, QSizeF framePixels);

// The frame `FrmMain`: a full-screen window in the desktop's workspace grey,
// showing the scene window's layout scaled to fill it and centred.
class FrameWindow : public QWidget {
    Q_OBJECT

public:
    FrameWindow(Session& session, const Display& display, PictureLibrary& pictures);

    [[nodiscard]] CanonView* canonView() const { return canonView_; }
    [[nodiscard]] const Viewport& viewport() const { return viewport_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Every key that no widget in the window took ends here, wherever the focus
    // is, and goes to the core as it is.
    void keyPressEvent(QKeyEvent* event) override;
    // Closing through the window manager unloads the frame, which ends the program.
    void closeEvent(QCloseEvent* event) override;

private:
    Session* session_;
    const Display* display_;
    CanonView* canonView_;
    Viewport viewport_;
};

// The program's frame, once made: the ports, made before it, look for it when they show a window.
[[nodiscard]] FrameWindow* frameWindow();

}  // namespace pimo::desktop
