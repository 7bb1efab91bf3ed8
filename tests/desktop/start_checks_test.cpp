// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Before Qt starts: whether the platform the program will run on needs a
// display that the environment does not name.

#include "desktop/start_checks.h"

#include <array>
#include <gtest/gtest.h>

namespace pimo::desktop {
namespace {

struct DisplayCase {
    const char* name;
    DisplayEnvironment environment;
    bool lacksDisplay;
};

class DisplayCheck : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayCheck, AsksForADisplayOnlyWhereThePlatformDrawsThroughOne)
{
    EXPECT_EQ(lacksDisplay(GetParam().environment), GetParam().lacksDisplay);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayCheck,
    ::testing::Values(DisplayCase{"QtsChoiceWithoutDisplay", {"", "", ""}, true},
                      DisplayCase{"QtsChoiceOnX", {"", ":0", ""}, false},
                      DisplayCase{"QtsChoiceOnWayland", {"", "", "wayland-0"}, false},
                      DisplayCase{"XWithoutDisplay", {"xcb", "", ""}, true},
                      DisplayCase{"XWithOptionsWithoutDisplay", {"xcb:nograb", "", ""}, true},
                      DisplayCase{"XOnDisplay", {"xcb", ":1", ""}, false},
                      DisplayCase{"Offscreen", {"offscreen", "", ""}, false},
                      DisplayCase{
                          "OffscreenWithOptions", {"offscreen:configfile=/s.json", "", ""}, false},
                      DisplayCase{"Minimal", {"minimal", "", ""}, false},
                      DisplayCase{"XElseOffscreen", {"xcb;offscreen", "", ""}, false},
                      DisplayCase{"Wayland", {"wayland", "", ""}, false}),
    [](const ::testing::TestParamInfo<DisplayCase>& info) { return info.param.name; });

TEST(DisplayEnvironment, TakesThePlatformArgumentOverTheEnvironment)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", "xcb");
    std::array<char*, 3> withArgument{const_cast<char*>("pimo"), const_cast<char*>("-platform"),
                                      const_cast<char*>("offscreen")};
    EXPECT_EQ(displayEnvironment(3, withArgument.data()).platform, "offscreen");
    EXPECT_EQ(displayEnvironment(1, withArgument.data()).platform, "xcb");
    qputenv("QT_QPA_PLATFORM", platform);
}

}  // namespace
}  // namespace pimo::desktop
