// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The display port on a real screen: the start-up rule's switch to 800 x 600
// becomes the virtual mode, and unloading the frame brings the screen's own size back.

#include "desktop/platform/virtual_display.h"

#include <gtest/gtest.h>
#include <string>

#include "desktop_test_support.h"
#include "fake_ports.h"
#include "shell/application.h"

namespace pimo::desktop {
namespace {

// One screen and the mode expected once start-up has run: `native` is the screen's own size in
// pixels, and `virtualMode` tells whether the 800 x 600 layout should have replaced it.
struct ScreenCase {
    QSize native;
    bool virtualMode;
};

class VirtualDisplayMode : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(VirtualDisplayMode, FollowsTheStartUpRuleAndTheRestore)
{
    const ScreenCase c = GetParam();
    // The ports are declared before the application that uses them, so they are destroyed after
    // it. The test keeps `display` by name because it reads the mode back from the same object the
    // core has switched.
    VirtualDisplay display(c.native);
    testing::FakeTextMetrics metrics;
    testing::FakeMessageBox messages;
    const testing::FakeLocale locale;
    testing::FakeDataOut dataOut;
    Application app(Ports{display, metrics, messages, locale, dataOut});

    StartUp(app);
    EXPECT_EQ(display.isVirtual(), c.virtualMode);
    // A 1024 x 768 screen is expected to lay out at 800 x 600, while 1280 x 600 keeps its own
    // size.
    const QSize layout = c.virtualMode ? QSize(800, 600) : c.native;
    EXPECT_EQ(display.layoutPixels(), layout);
    // The port reports its size in twips, 15 to a pixel: 800 pixels give 12000. Whole numbers this
    // small are exact in a float, so plain equality holds.
    EXPECT_EQ(display.ScreenWidth(), static_cast<float>(layout.width() * 15));
    EXPECT_EQ(display.ScreenHeight(), static_cast<float>(layout.height() * 15));
    EXPECT_TRUE(display.panelsHidden());

    // Unloading undoes both effects of start-up, the mode and the hidden panels, so the checks
    // above must come first.
    unloadFrmMain(app);
    EXPECT_FALSE(display.isVirtual());
    EXPECT_EQ(display.layoutPixels(), c.native);
    EXPECT_FALSE(display.panelsHidden());
}

// The screens that switch exceed 800 x 600 both ways; a height of exactly 600 keeps the native
// mode however wide the screen is.
INSTANTIATE_TEST_SUITE_P(Screens, VirtualDisplayMode,
                         ::testing::Values(ScreenCase{{800, 600}, false},
                                           ScreenCase{{1024, 768}, true},
                                           ScreenCase{{1920, 1080}, true},
                                           ScreenCase{{1280, 600}, false},
                                           ScreenCase{{1024, 600}, false}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             return testing::screenName(info.param.native);
                         });

class SmallScreen : public ::testing::TestWithParam<QSize> {};

// The layout at such a screen's own size would be cut off: the layout's own
// mode is on from the start, and the restore at the end leaves it on.
TEST_P(SmallScreen, KeepsTheLayoutsOwnModeOn)
{
    VirtualDisplay display(GetParam());
    testing::FakeTextMetrics metrics;
    testing::FakeMessageBox messages;
    const testing::FakeLocale locale;
    testing::FakeDataOut dataOut;
    Application app(Ports{display, metrics, messages, locale, dataOut});

    StartUp(app);
    EXPECT_TRUE(display.isVirtual());
    EXPECT_EQ(display.layoutPixels(), QSize(800, 600));
    EXPECT_EQ(display.ScreenWidth(), 800.0F * 15);
    EXPECT_EQ(display.ScreenHeight(), 600.0F * 15);
    // On an 800 x 480 screen the frame is still 9000 twips high, not 7200.
    EXPECT_EQ(app.canon.ScaleHeight, 600.0F * 15) << "laid out for 800 x 600";

    unloadFrmMain(app);
    EXPECT_EQ(display.layoutPixels(), QSize(800, 600));
    EXPECT_FALSE(display.panelsHidden());
}

// Each screen falls short in at least one direction: 600 x 800 is tall enough but too narrow, 1024
// x 576 wide enough but too low.
INSTANTIATE_TEST_SUITE_P(Screens, SmallScreen,
                         ::testing::Values(QSize(800, 480), QSize(640, 480), QSize(1024, 576),
                                           QSize(600, 800)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return testing::screenName(info.param);
                         });

struct ModeCase {
    PixelSize mode;
    QSize layout;
};

class ModeOnAWideScreen : public ::testing::TestWithParam<ModeCase> {};

// Any mode but the screen's own is shown virtually; the screen's own, or none, is the screen again.
TEST_P(ModeOnAWideScreen, IsVirtualUnlessItIsTheScreensOwn)
{
    VirtualDisplay display(QSize(1920, 1080));
    display.ShowMode({800, 600});
    display.ShowMode(GetParam().mode);
    EXPECT_EQ(display.layoutPixels(), GetParam().layout);
    EXPECT_EQ(display.isVirtual(), GetParam().layout != QSize(1920, 1080));
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeOnAWideScreen,
                         ::testing::Values(ModeCase{{1024, 768}, {1024, 768}},
                                           ModeCase{{1920, 1080}, {1920, 1080}},
                                           ModeCase{{0, 0}, {1920, 1080}}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) {
                             return testing::screenName(info.param.layout) + "_from_" +
                                    std::to_string(info.param.mode.width);
                         });

}  // namespace
}  // namespace pimo::desktop
