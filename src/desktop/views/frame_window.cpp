// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/views/frame_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>

#include "desktop/painting/windowless_painting.h"
#include "desktop/views/key_translation.h"

namespace pimo::desktop {

// Fits the core's layout into the frame's size and passes the frame's keys and closing to the
// session. Each resize computes the viewport anew and hands it to the scene window, which lays out
// its controls from it; the rest of the frame is painted as a plain background.
Viewport frameViewport(const Display& display, QSizeF framePixels)
{
    // Twips divided by twips per pixel give pixels: 12000 twips at 15 per pixel make a layout 800
    // wide.
    const QSizeF layout(display.ScreenWidth() / display.TwipsPerPixelX(),
                        display.ScreenHeight() / display.TwipsPerPixelY());
    return Viewport::fit(layout, framePixels);
}

FrameWindow* frameWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* frame = qobject_cast<FrameWindow*>(window)) {
            return frame;
        }
    }
    // Null until a frame has been made, so callers must test the result.
    return nullptr;
}

FrameWindow::FrameWindow(Session& session, const Display& display, PictureLibrary& pictures)
    : session_(&session), display_(&display), canonView_(new CanonView(session, pictures, this))
{
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(QString::fromStdString(session.app().frmMain.Caption));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FrameWindow::paintEvent(QPaintEvent* /*event*/)
{
    // The letterbox around the layout.
    QPainter(this).fillRect(rect(), qColor(colors::kAppWorkspace));
}

void FrameWindow::resizeEvent(QResizeEvent* event)
{
    viewport_ = frameViewport(*display_, event->size());
    canonView_->setGeometry(viewport_.screenRect());
    canonView_->setViewport(viewport_);
}

void FrameWindow::keyPressEvent(QKeyEvent* event)
{
    const std::optional<KeyDown> key = translateKey(*event);
    if (!key) {
        // A key without a translation gets Qt's default handling and never reaches the session.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    session_->deliver(*key);
}

void FrameWindow::closeEvent(QCloseEvent* event)
{
    // The core handles the closing before Qt is told that the window may close.
    session_->deliver(FrameClose{});
    event->accept();
}

}  // namespace pimo::desktop
