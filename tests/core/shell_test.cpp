// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "fake_ports.h"
#include "manual_clock.h"
#include "range/constants.h"
#include "range/keys.h"
#include "range/toolbar_click.h"
#include "shell/scene_rules.h"

namespace pimo {
namespace {

using testing::FakeProgram;
using testing::ManualClock;

// A screen size found at start-up, in pixels, and whether the program must change the display mode
// for it.
struct StartUpCase {
    int width;
    int height;
    bool switched;
};

class StartUpRule : public ::testing::TestWithParam<StartUpCase> {};

// The display switches only when the screen has neither the width nor the
// height of the layout; leaving restores the start resolution and the task bar.
TEST_P(StartUpRule, SwitchesOnlyWhenBothSidesDifferAndRestoresAtExit)
{
    const StartUpCase screen = GetParam();
    FakeProgram program(screen.width, screen.height);
    Application& app = program.start();

    EXPECT_EQ(app.code.ModeChanged, screen.switched);
    // Holds the size found at the start even after a switch; it differs then from the display's
    // current size.
    EXPECT_EQ(app.code.ScreenW, static_cast<float>(screen.width));
    EXPECT_EQ(app.code.ScreenH, static_cast<float>(screen.height));
    EXPECT_TRUE(program.display.panelsCovered);
    // The fake display records each mode set, in order, so an empty list proves that the mode was
    // left alone.
    const std::vector<PixelSize> atStart =
        screen.switched ? std::vector<PixelSize>{{800, 600}} : std::vector<PixelSize>{};
    EXPECT_EQ(program.display.modes, atStart);
    EXPECT_TRUE(app.frmMain.Loaded);
    // Measured from the display's current size: on a 1024 x 768 screen, already switched by now,
    // the form is 800 * 15 = 12000 twips wide.
    EXPECT_EQ(app.frmMain.Width, static_cast<float>(program.display.width() * 15));
    EXPECT_EQ(app.frmMain.Height, static_cast<float>(program.display.height() * 15));

    unloadFrmMain(app);

    EXPECT_TRUE(app.Ended);
    EXPECT_FALSE(program.display.panelsCovered);
    // Leaving adds one entry, the start size, and only if there was a switch to undo.
    const std::vector<PixelSize> atEnd =
        screen.switched ? std::vector<PixelSize>{{800, 600}, {screen.width, screen.height}}
                        : std::vector<PixelSize>{};
    EXPECT_EQ(program.display.modes, atEnd);
}

// 800 x 1024 and 1280 x 600 each share one side with the layout and stay as they are. 640 x 480 is
// smaller on both sides and still switches, so the rule is about differing, not about being
// larger.
INSTANTIATE_TEST_SUITE_P(
    Screens, StartUpRule,
    ::testing::Values(StartUpCase{800, 600, false}, StartUpCase{1024, 768, true},
                      StartUpCase{800, 1024, false}, StartUpCase{1280, 600, false},
                      StartUpCase{640, 480, true}),
    [](const ::testing::TestParamInfo<StartUpCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs them
        // unique, hence the plain "x" between the sides.
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

// Needs a screen that gets switched: its two entries are the switch and the restore, and a second
// restore would add a third.
TEST(FrameUnload, RunsItsRestoreOnlyOnce)
{
    FakeProgram program(1024, 768);
    Application& app = program.start();
    unloadFrmMain(app);
    unloadFrmMain(app);
    EXPECT_EQ(program.display.modes.size(), 2U);
}

class TimedQuit : public ::testing::Test {
protected:
    TimedQuit() : clock(program.start()) {}

    void clickQuit()
    {
        Toolbar1_ButtonClick(program.canon(), program.canon().Toolbar1.button(keys::kQuitter));
        clock.sync();
    }
    std::int16_t quitPicture() { return program.canon().Toolbar1.button(keys::kQuitter).Image; }

    // Not 800 x 600, so that the end of the program has a mode to restore. Declared before clock,
    // which is built from the started program.
    FakeProgram program{1024, 768};
    ManualClock clock;
};

TEST_F(TimedQuit, OpensTheDoorForASecondAndEndsTwoSecondsAfterTheClick)
{
    clickQuit();
    // Image 8 is the open door and 7 the closed one.
    EXPECT_EQ(quitPicture(), 8);
    EXPECT_FALSE(program.app.Ended);

    // Stopping at 999 ms and then adding 1 pins the change to exactly one second; the second
    // timer, started there, is checked in the same way.
    clock.advance(999);
    EXPECT_EQ(quitPicture(), 8);
    clock.advance(1);
    EXPECT_EQ(quitPicture(), 7);
    EXPECT_TRUE(program.canon().Timequit2.Enabled);
    EXPECT_TRUE(program.canon().timequit1.Enabled) << "the first quit timer is left running";

    clock.advance(999);
    EXPECT_FALSE(program.app.Ended);
    clock.advance(1);
    EXPECT_TRUE(program.app.Ended);
    // The timed end must do the same restoring as unloading the main form: task bar back and start
    // resolution set.
    EXPECT_FALSE(program.display.panelsCovered);
    EXPECT_EQ(program.display.width(), 1024);
}

TEST_F(TimedQuit, LetsAFlightGoOnUntilTheEnd)
{
    Toolbar1_ButtonClick(program.canon(), program.canon().Toolbar1.button(keys::kFeu));
    clock.sync();
    clock.advance(100);
    clickQuit();
    // 2000 ms after the shot and 1900 after the quit click. The flight at load values lasts until
    // 3000 ms, so it is still on when the program ends 100 ms later.
    clock.advance(1900);
    EXPECT_TRUE(program.canon().boulet[0].Visible);
    EXPECT_FALSE(program.app.Ended);
    EXPECT_TRUE(program.canon().TimeB.Enabled);
    clock.advance(100);
    EXPECT_TRUE(program.app.Ended);
}

// One parameter set to one value. The name is also what the message of a broken rule must begin
// with, and set is a plain function pointer, so its lambdas can't capture anything.
struct ParameterValue {
    const char* name;
    void (*set)(Canon& canon);
    bool holds;
};

// Each parameter may take the ends of its dialog's range, and nothing beyond.
const ParameterValue kParameterValues[] = {
    {"Vo", [](Canon& c) { c.Vo = 30; }, true},
    {"Vo", [](Canon& c) { c.Vo = 200; }, true},
    {"Vo", [](Canon& c) { c.Vo = 29; }, false},
    {"Vo", [](Canon& c) { c.Vo = 201; }, false},
    {"AngleIndex",
     [](Canon& c) {
         c.AngleIndex = 18;
         c.alpha = 18 * 5 * kPi / 180;
     },
     true},
    {"AngleIndex",
     [](Canon& c) {
         // One step past the last, 95 degrees. alpha moves along with the index, so the two still
         // agree and the range is the one rule broken.
         c.AngleIndex = 19;
         c.alpha = 19 * 5 * kPi / 180;
     },
     false},
    {"dt", [](Canon& c) { c.dt = 100; }, true},
    {"dt", [](Canon& c) { c.dt = 2000; }, true},
    {"dt", [](Canon& c) { c.dt = 99; }, false},
    {"mb", [](Canon& c) { c.mb = 0.5; }, true},
    {"mb", [](Canon& c) { c.mb = 5.05; }, false},
    {"g", [](Canon& c) { c.g = 1; }, true},
    {"g", [](Canon& c) { c.g = 25; }, true},
    {"g", [](Canon& c) { c.g = 0.99F; }, false},
};

TEST(SceneRules, TellAParameterOutsideItsDialogsRangeByName)
{
    for (const ParameterValue& c : kParameterValues) {
        // A new program for each case, so that a value out of range doesn't carry over into the
        // next.
        FakeProgram program;
        Canon& canon = program.start().canon;
        c.set(canon);
        const std::vector<std::string> broken = brokenSceneRules(canon);
        if (c.holds) {
            // Compared with an empty list rather than tested with empty(), so a failure prints the
            // rules that broke.
            EXPECT_EQ(broken, std::vector<std::string>{}) << c.name;
        } else {
            // Exactly one, so a bad value must not set off other rules; stopping here also
            // protects the access to broken[0].
            ASSERT_EQ(broken.size(), 1U) << c.name;
            // rfind from position 0 returns 0 only if the text starts with the name. The added
            // space keeps a short name such as "g" from matching a longer word.
            EXPECT_EQ(broken[0].rfind(std::string(c.name) + " ", 0), 0U) << broken[0];
        }
    }
}

}  // namespace
}  // namespace pimo
