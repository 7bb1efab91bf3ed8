// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The virtual display mode on screen: the 800 x 600 layout scaled uniformly to
// fill the real screen and centred.

#include "desktop/painting/viewport.h"

#include <gtest/gtest.h>

#include "desktop_test_support.h"

namespace pimo::desktop {
namespace {

struct FitCase {
    QSizeF screen;
    double scale;
    QRect shown;  // the layout's place on the screen
};

class ViewportFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ViewportFit, ScalesUniformlyToFillAndCentres)
{
    const FitCase c = GetParam();
    const Viewport viewport = Viewport::fit(QSizeF(800, 600), c.screen);
    EXPECT_DOUBLE_EQ(viewport.scale(), c.scale);
    EXPECT_EQ(viewport.screenRect(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Screens, ViewportFit,
                         ::testing::Values(FitCase{{800, 600}, 1.0, QRect(0, 0, 800, 600)},
                                           FitCase{{1024, 768}, 1.28, QRect(0, 0, 1024, 768)},
                                           FitCase{{1920, 1080}, 1.8, QRect(240, 0, 1440, 1080)},
                                           FitCase{{1280, 1024}, 1.6, QRect(0, 32, 1280, 960)}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                             return testing::screenName(info.param.screen.toSize());
                         });

TEST(Viewport, LaysTwipsOutEdgeToEdge)
{
    const Viewport viewport = Viewport::fit(QSizeF(800, 600), QSizeF(1024, 768));
    // Three 40-pixel buttons from the left edge: 51.2 pixels each at this scale.
    const QRect first = viewport.deviceRect(0, 0, 600, 600);
    const QRect second = viewport.deviceRect(600, 0, 600, 600);
    const QRect third = viewport.deviceRect(1200, 0, 600, 600);
    EXPECT_EQ(first.right() + 1, second.left());
    EXPECT_EQ(second.right() + 1, third.left());
    EXPECT_EQ(third.right() + 1, 154);
}

}  // namespace
}  // namespace pimo::desktop
