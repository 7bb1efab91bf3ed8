// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Work that waits for the window's first frame: it runs once that frame is
// painted, and only once however often the window is shown again.

#include "desktop/after_first_frame.h"

#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QTest>

namespace pimo::desktop {
namespace {

class CountedPaints : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* /*event*/) override { ++paints; }
};

TEST(AfterFirstFrame, RunsOnceTheWindowIsPaintedAndOnlyOnce)
{
    CountedPaints window;
    window.resize(200, 100);
    window.show();
    int runs = 0;
    int paintsBefore = -1;
    afterFirstFrame(window, [&] {
        ++runs;
        paintsBefore = window.paints;
    });
    EXPECT_EQ(runs, 0) << "waits for the event loop";
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 5000));
    EXPECT_GE(paintsBefore, 1) << "after the first frame";

    window.hide();
    window.show();
    QTest::qWait(50);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace pimo::desktop
