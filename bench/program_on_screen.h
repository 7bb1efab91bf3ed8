// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include "desktop/frame_window.h"
#include "desktop/picture_library.h"
#include "desktop/qt_locale.h"
#include "desktop/qt_text_metrics.h"
#include "desktop/session.h"
#include "desktop/virtual_display.h"
#include "fake_ports.h"

namespace pimo {

// The program started and shown full screen on a screen of `screen` pixels,
// where the 800 x 600 layout is scaled to fill it.
struct ProgramOnScreen {
    explicit ProgramOnScreen(QSize screen)
        : display(screen), app(Ports{display, metrics, messages, locale, dataOut}), session(app)
    {
        StartUp(app);
        frame = std::make_unique<desktop::FrameWindow>(session, display, pictures);
        frame->resize(screen);
        frame->show();
        session.settle();
        repaint();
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
    // Paints what the last events left to repaint, as the window system's next frame would.
    void repaint()
    {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(frame.get(), &request);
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
};

}  // namespace pimo
