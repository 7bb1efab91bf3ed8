// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Before Qt starts: whether the platform the program will run on needs a
// display that the environment does not name.

#include "desktop/platform/start_checks.h"

#include <array>
#include <gtest/gtest.h>

namespace pimo::desktop {
namespace {

// Checks two steps that come before Qt starts: reading the platform and display from the arguments
// and environment, and judging from them whether a display is missing and whether drawing depends
// on X. The judgements run over a table, where each row feeds one environment to both
// parameterised tests. The reading tests change the process's own environment variables, so they
// save the old value first and put it back at the end.
struct DisplayCase {
    const char* name;
    DisplayEnvironment environment;
    bool lacksDisplay;
    bool drawsOnX;
};

class DisplayCheck : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayCheck, AsksForADisplayOnlyWhereThePlatformDrawsThroughOne)
{
    EXPECT_EQ(lacksDisplay(GetParam().environment), GetParam().lacksDisplay);
}

// The X screen is asked about only where Qt has no other way to draw.
TEST_P(DisplayCheck, AsksTheXServerOnlyWhereQtCanDrawOnNothingElse)
{
    EXPECT_EQ(drawsOnX(GetParam().environment), GetParam().drawsOnX);
}

// Each environment lists the platform, the X display and the Wayland display, followed by the two
// expected answers. With ":0" and "wayland-0" and no platform named, drawsOnX is false; naming
// "xcb" beside both makes it true. "xcb;offscreen" without a display lacks nothing, because the
// second choice needs none.
INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayCheck,
    ::testing::Values(
        DisplayCase{"QtsChoiceWithoutDisplay", {"", "", ""}, true, false},
        DisplayCase{"QtsChoiceOnX", {"", ":0", ""}, false, true},
        DisplayCase{"QtsChoiceOnWayland", {"", "", "wayland-0"}, false, false},
        DisplayCase{"QtsChoiceBetweenXAndWayland", {"", ":0", "wayland-0"}, false, false},
        DisplayCase{"XWithoutDisplay", {"xcb", "", ""}, true, false},
        DisplayCase{"XWithOptionsWithoutDisplay", {"xcb:nograb", "", ""}, true, false},
        DisplayCase{"XOnDisplay", {"xcb", ":1", ""}, false, true},
        DisplayCase{"XWithOptionsOnDisplay", {"xcb:nograb", ":1", ""}, false, true},
        DisplayCase{"XBesideWayland", {"xcb", ":1", "wayland-0"}, false, true},
        DisplayCase{"Offscreen", {"offscreen", "", ""}, false, false},
        DisplayCase{"OffscreenWithOptions", {"offscreen:configfile=/s.json", "", ""}, false, false},
        DisplayCase{"Minimal", {"minimal", "", ""}, false, false},
        DisplayCase{"XElseOffscreen", {"xcb;offscreen", "", ""}, false, false},
        DisplayCase{"XElseOffscreenOnDisplay", {"xcb;offscreen", ":0", ""}, false, false},
        DisplayCase{"Wayland", {"wayland", "", ""}, false, false}),
    [](const ::testing::TestParamInfo<DisplayCase>& info) { return info.param.name; });

TEST(DisplayEnvironment, TakesThePlatformArgumentOverTheEnvironment)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", "xcb");
    std::array<char*, 3> withArgument{const_cast<char*>("pimo"), const_cast<char*>("-platform"),
                                      const_cast<char*>("offscreen")};
    EXPECT_EQ(displayEnvironment(3, withArgument.data()).platform, "offscreen");
    // A count of 1 covers the program name alone, so the argument still in the array must be
    // ignored and the variable wins.
    EXPECT_EQ(displayEnvironment(1, withArgument.data()).platform, "xcb");
    qputenv("QT_QPA_PLATFORM", platform);
}

TEST(DisplayEnvironment, TakesTheDisplayArgumentOverTheEnvironmentWithOneDashOrTwo)
{
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":0");
    // Both options have two dashes here; the test above covers the single dash.
    std::array<char*, 5> withArguments{const_cast<char*>("pimo"), const_cast<char*>("--display"),
                                       const_cast<char*>(":7"), const_cast<char*>("--platform"),
                                       const_cast<char*>("xcb")};
    const DisplayEnvironment environment = displayEnvironment(5, withArguments.data());
    EXPECT_EQ(environment.display, ":7");
    EXPECT_EQ(environment.platform, "xcb");
    EXPECT_EQ(displayEnvironment(1, withArguments.data()).display, ":0");
    // qgetenv gives a null array for an unset variable, so DISPLAY is removed again instead of
    // being left set but empty.
    if (display.isNull()) {
        qunsetenv("DISPLAY");
    } else {
        qputenv("DISPLAY", display);
    }
}

}  // namespace
}  // namespace pimo::desktop
