// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>

#include "desktop/painting/picture_library.h"
#include "desktop/painting/qt_text_metrics.h"
#include "desktop/platform/qt_locale.h"
#include "desktop/platform/virtual_display.h"
#include "desktop/views/frame_window.h"
#include "desktop/views/session.h"
#include "fake_ports.h"

namespace pimo {

// Counts the paint events of a window's widgets and the pixels they cover.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& window)
    {
        window.installEventFilter(this);
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            widget->installEventFilter(this);
        }
    }

    std::int64_t events = 0;
    double pixels = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++events;
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region()) {
                pixels += static_cast<double>(rect.width()) * rect.height();
            }
        }
        return false;
    }
};

// The program started and shown full screen on a screen of `screen` pixels,
// where the 800 x 600 layout is scaled to fill it, once the window system has
// exposed it: before that, nothing is painted.
struct ProgramOnScreen {
    explicit ProgramOnScreen(QSize screen)
        : display(screen), app(Ports{display, metrics, messages, locale, dataOut}), session(app)
    {
        StartUp(app);
        frame = std::make_unique<desktop::FrameWindow>(session, display, pictures);
        frame->resize(screen);
        frame->show();
        exposed = QTest::qWaitForWindowExposed(frame.get());
        session.settle();
        painted = std::make_unique<PaintCounter>(*frame);
        repaint();
    }

    // False, and the benchmark skipped, when the window was never exposed.
    bool shown(benchmark::State& state) const
    {
        if (!exposed) {
            state.SkipWithError("the window was never exposed");
        }
        return exposed;
    }

    void clicked(const QString& toolTip)
    {
        for (QWidget* button : frame->findChildren<QWidget*>()) {
            if (button->toolTip() == toolTip) {
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }
    }
    // A point of the scene, in scene units, as a pixel of the window.
    [[nodiscard]] QPoint pixel(double x, double z) const
    {
        const QWidget& scene = *frame->canonView()->scene();
        return scene
            .mapTo(frame.get(), QPointF(x * scene.width() / 750, (425 - z) * scene.height() / 425))
            .toPoint();
    }
    // Paints what the last events left to repaint, as the window system's next
    // frame would; false when nothing was painted since the last call, here
    // or while the events were handled.
    bool repaint()
    {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(frame.get(), &request);
        const bool painting = painted->events > checked;
        checked = painted->events;
        return painting;
    }
    // Repaints, and skips the benchmark when nothing was painted.
    bool repaintedSomething(benchmark::State& state)
    {
        if (!repaint()) {
            state.SkipWithError("an iteration painted nothing");
            return false;
        }
        return true;
    }
    // What the benchmark's iterations painted, each on average, from now on.
    void countPainting()
    {
        painted->events = 0;
        painted->pixels = 0;
        checked = 0;
    }
    void reportPainting(benchmark::State& state) const
    {
        state.counters["paint events"] = benchmark::Counter(static_cast<double>(painted->events),
                                                            benchmark::Counter::kAvgIterations);
        state.counters["pixels painted"] =
            benchmark::Counter(painted->pixels, benchmark::Counter::kAvgIterations);
    }

    desktop::PictureLibrary pictures;
    desktop::VirtualDisplay display;
    desktop::QtTextMetrics metrics;
    testing::FakeMessageBox messages;
    const desktop::QtLocale locale;
    testing::FakeDataOut dataOut;
    Application app;
    desktop::Session session;
    std::unique_ptr<desktop::FrameWindow> frame;
    bool exposed = false;
    std::unique_ptr<PaintCounter> painted;
    std::int64_t checked = 0;
};

}  // namespace pimo
