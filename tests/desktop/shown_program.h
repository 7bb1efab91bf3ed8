// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QScreen>
#include <QSize>

#include "desktop/painting/picture_library.h"
#include "desktop/views/frame_window.h"
#include "desktop/views/session.h"
#include "fake_ports.h"
#include "range/keys.h"
#include "range/toolbar_click.h"

namespace pimo::testing {

// The program's 800 x 600 layout with fake ports, shown full screen on a
// screen of any size: scale 1 at 800 x 600, 3.6 at 3840 x 2160.
struct ShownProgram {
    static constexpr std::size_t kTimeB = 0;

    ShownProgram() : session(program.app) { program.start(); }

    // Makes the frame and paints its first frame.
    void show(QSize screen, desktop::PictureLibrary& pictures)
    {
        frame = std::make_unique<desktop::FrameWindow>(session, program.display, pictures);
        frame->resize(screen);
        frame->show();
        session.settle();
        paintNow();
    }

    // What the event loop does when the display is ready for the next frame:
    // paints what is waiting to be painted.
    void paintNow()
    {
        QCoreApplication::processEvents();
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(frame.get(), &request);
    }

    // Fires the untraced ball; only the caller's ticks move it on.
    void fire()
    {
        canon().TimeB.Interval = 3'600'000;
        Toolbar1_ButtonClick(canon(), canon().Toolbar1.button(keys::kFeu));
        session.settle();
    }

    // The pixels of `widget` as the window holds them, painted bit by bit.
    [[nodiscard]] QImage onScreen(const QWidget& widget) const
    {
        const QPoint origin = widget.mapTo(frame.get(), QPoint(0, 0));
        return frame->screen()
            ->grabWindow(frame->winId(), origin.x(), origin.y(), widget.width(), widget.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    Canon& canon() { return program.canon(); }
    desktop::SceneWidget& scene() const { return *frame->canonView()->scene(); }

    FakeProgram program;
    desktop::Session session;
    std::unique_ptr<desktop::FrameWindow> frame;
};

// Adds up the pixels of every repaint of a widget.
class RepaintedArea : public QObject {
public:
    explicit RepaintedArea(QWidget& widget) { widget.installEventFilter(this); }

    double pixels = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region()) {
                pixels += static_cast<double>(rect.width()) * rect.height();
            }
        }
        return false;
    }
};

}  // namespace pimo::testing
