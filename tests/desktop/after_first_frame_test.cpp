// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Work put off until the first frame runs once that frame is painted, and once only.

#include "desktop/platform/after_first_frame.h"

#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QTest>
#include <QWidget>

namespace pimo::desktop {
namespace {

class CountedPaints : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* /*event*/) override { ++paints; }
};

TEST(AfterFirstFrame, RunsOnceTheWindowHasPaintedAndNeverAgain)
{
    CountedPaints window;
    window.resize(200, 100);
    int runs = 0;
    int paintsBefore = -1;
    afterFirstFrame(window, [&] {
        ++runs;
        paintsBefore = window.paints;
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "nothing is painted before the window is shown";

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs > 0; }));
    EXPECT_GE(paintsBefore, 1);

    window.update();
    QTest::qWait(50);
    window.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

// The frame's own paint never comes when its children cover it all.
TEST(AfterFirstFrame, RunsWhenOnlyTheWindowsChildrenPaint)
{
    QWidget window;
    window.resize(200, 100);
    auto* cover = new CountedPaints;
    cover->setParent(&window);
    cover->setAttribute(Qt::WA_OpaquePaintEvent);
    cover->setGeometry(window.rect());
    bool ran = false;
    afterFirstFrame(window, [&] { ran = true; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }));
    EXPECT_GE(cover->paints, 1);
}

}  // namespace
}  // namespace pimo::desktop
