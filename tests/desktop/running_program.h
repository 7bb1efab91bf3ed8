// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QObject>
#include <QSize>
#include <QWidget>
#include <QWindow>

#include "desktop/files/qt_data_out.h"
#include "desktop/painting/qt_text_metrics.h"
#include "desktop/platform/qt_locale.h"
#include "desktop/platform/virtual_display.h"
#include "desktop/views/frame_window.h"
#include "desktop/views/session.h"
#include "desktop_test_support.h"
#include "fake_ports.h"

namespace pimo::desktop {

// The flight timer's binding, for tests that tick it by hand.
inline constexpr std::size_t kTimeB = 0;

// The program on a screen of the given size, started and shown full-screen.
struct RunningProgram {
    explicit RunningProgram(QSize screen, const QLocale& regionalSettings = QLocale::c())
        : display(screen),
          locale(regionalSettings),
          app(Ports{display, metrics, messages, locale, dataOut}),
          session(app)
    {
        StartUp(app);
        connectDataOut(dataOut, session, testing::sharedPictures());
        frame = std::make_unique<FrameWindow>(session, display, testing::sharedPictures());
        frame->resize(screen);
        frame->show();
        session.settle();
    }

    CanonView& view() const { return *frame->canonView(); }
    Canon& canon() { return app.canon; }
    ToolbarButton& button(std::string_view key)
    {
        for (std::size_t index = 1; index <= canon().Toolbar1.Buttons.size(); ++index) {
            if (canon().Toolbar1.button(index).Key == key) {
                return *view().toolbar()->buttonWidget(index);
            }
        }
        throw std::out_of_range("no such button");
    }

    VirtualDisplay display;
    QtTextMetrics metrics;
    testing::FakeMessageBox messages;
    const QtLocale locale;
    QtDataOut dataOut;
    Application app;
    Session session;
    std::unique_ptr<FrameWindow> frame;
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// Paints now whatever the window has been asked to repaint, once it is on screen.
inline void flushPaints(QWidget& window)
{
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &request);
}

}  // namespace pimo::desktop
