// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/painting/clock_marks.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "fake_ports.h"
#include "range/flight_clock.h"
#include "range/toolbar_click.h"

namespace pimo::desktop {
namespace {

// The marks painted over a white scene at `scale`: how many of its pixels are dark.
int darkPixels(const ClockMarks& marks, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    marks.paint(painter, QRegion(image.rect()));
    painter.end();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return dark;
}

// The marks say what the core's clock says, and grow with the scale.
TEST(ClockMarks, ShowThePauseAndTheSlowMotionWhileTheClockHoldsThem)
{
    testing::FakeProgram program;
    program.start();
    Canon& canon = program.canon();
    QWidget scene;
    ClockMarks marks;
    const QSize size(400, 200);

    marks.sync(scene, canon, 1);
    EXPECT_EQ(darkPixels(marks, size), 0) << "no flight, no mark";
    Toolbar1_ButtonClick(canon, canon.Toolbar1.button("Feu"));
    togglePause(canon);
    marks.sync(scene, canon, 1);
    const int pause = darkPixels(marks, size);
    EXPECT_GT(pause, 0);
    toggleSlowMotion(canon);
    marks.sync(scene, canon, 1);
    const int both = darkPixels(marks, size);
    EXPECT_GT(both, pause) << "the slow motion has its own mark";
    marks.sync(scene, canon, 2);
    EXPECT_GT(darkPixels(marks, size * 2), 3 * both) << "at twice the scale, four times the ink";

    togglePause(canon);
    toggleSlowMotion(canon);
    marks.sync(scene, canon, 1);
    EXPECT_EQ(darkPixels(marks, size), 0);
}

}  // namespace
}  // namespace pimo::desktop
