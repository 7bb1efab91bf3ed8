// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "commands/toolbar_pointer.h"
#include "commands/toolbar_rules.h"
#include "conditions/help.h"
#include "fake_ports.h"
#include "manual_clock.h"
#include "range/designs.h"
#include "range/toolbar_click.h"

namespace pimo {
namespace {

struct ButtonMakeUp {
    const char* key;
    ButtonStyle style;
    const char* toolTip;
    std::int16_t picture;
    bool enabled;
};

TEST(ToolbarMakeUp, HasItsFifteenButtonsInOrderWithTheirStartStates)
{
    testing::FakeProgram program;
    program.start();
    const Toolbar& bar = program.canon().Toolbar1;

    const ButtonMakeUp expected[] = {
        {"", ButtonStyle::Separator, "", 0, true},
        {"Feu", ButtonStyle::Push, "Feu", 1, true},
        {"Trace", ButtonStyle::Push, "Trace", 2, true},
        {"", ButtonStyle::Separator, "", 0, true},
        {"Annuler", ButtonStyle::Push, "Annuler", 9, false},
        {"Effacer", ButtonStyle::Push, "Effacer", 3, false},
        {"", ButtonStyle::Separator, "", 0, true},
        {"Axes", ButtonStyle::Push, "Axes", 6, true},
        {"Graphes", ButtonStyle::Push, "Graphes", 5, false},
        {"", ButtonStyle::Separator, "", 0, true},
        {"Condini", ButtonStyle::Push, "Conditions Initiales", 4, false},
        {"", ButtonStyle::Separator, "", 0, true},
        {"Placelegende", ButtonStyle::Placeholder, "", 0, true},
        {"", ButtonStyle::Separator, "", 0, true},
        {"Quitter", ButtonStyle::Push, "Quitter", 7, true},
    };
    ASSERT_EQ(bar.Buttons.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Button& button = bar.Buttons[i];
        EXPECT_EQ(button.Key, expected[i].key) << "button " << i + 1;
        EXPECT_EQ(button.Style, expected[i].style) << "button " << i + 1;
        EXPECT_EQ(button.ToolTipText, expected[i].toolTip) << "button " << i + 1;
        EXPECT_EQ(button.Image, expected[i].picture) << "button " << i + 1;
        EXPECT_EQ(button.Enabled, expected[i].enabled) << "button " << i + 1;
        EXPECT_EQ(button.Value, 0) << "no button is down at start";
    }
}

TEST(ToolbarMakeUp, ShowsThePointingHandOnceThePointerTravelsOverIt)
{
    Toolbar bar = makeToolbar();
    EXPECT_EQ(bar.Pointer.MousePointer, MousePointer::Default);
    Toolbar1_MouseMove(bar);
    EXPECT_EQ(bar.Pointer.MousePointer, MousePointer::Custom);
    EXPECT_EQ(bar.Pointer.MouseIcon, (Picture{PictureSet::Pointeur, 1}));
}

struct BrokenState {
    const char* name;
    void (*breakIt)(Canon&);
    const char* rule;
};

TEST(ToolbarRules, HoldAtStartAndNameEachOneBroken)
{
    const BrokenState cases[] = {
        {"Feu down on the ground", [](Canon& c) { c.Toolbar1.button("Feu").Value = 1; },
         "\"Feu\" is down while TimeB.Enabled is false"},
        {"Trace enabled in flight",
         [](Canon& c) {
             c.TimeB.Enabled = true;
             c.Toolbar1.button("Feu").Value = 1;
             c.Toolbar1.button("Feu").Enabled = false;
             c.Toolbar1.button("Effacer").Enabled = false;
             c.Toolbar1.button("Graphes").Enabled = false;
             c.Toolbar1.button("Annuler").Enabled = true;
         },
         "\"Trace\" is enabled while a ball flies"},
        {"Trace down out of trace mode", [](Canon& c) { c.Toolbar1.button("Trace").Value = 1; },
         "\"Trace\" is down while TraceMode is false"},
        {"legend shown without its place",
         [](Canon& c) {
             c.FLegende.Visible = true;
             c.Toolbar1.button("Condini").Value = 1;
         },
         "\"Placelegende\" is not shown exactly while the legend is"},
        {"Feu enabled in graph mode",
         [](Canon& c) {
             c.Graphefond.Visible = true;
             c.Toolbar1.button("Graphes").Value = 1;
         },
         "button \"Feu\" is enabled in graph mode"},
        {"Quitter disabled", [](Canon& c) { c.Toolbar1.button("Quitter").Enabled = false; },
         "\"Quitter\" is disabled"},
    };
    for (const BrokenState& c : cases) {
        testing::FakeProgram program;
        program.start();
        ASSERT_TRUE(brokenToolbarRules(program.canon()).empty()) << "at start";
        c.breakIt(program.canon());
        const std::vector<std::string> broken = brokenToolbarRules(program.canon());
        EXPECT_NE(std::find(broken.begin(), broken.end(), c.rule), broken.end())
            << c.name << ": " << ::testing::PrintToString(broken);
    }
}

struct HelpCase {
    const char* events;
    std::vector<Command> steps;
    bool shown;
};

// F1 and the help panel both toggle; Échap and the close buttons only close.
TEST(Help, OpensAndClosesAsItsKeysAndButtonsSay)
{
    const HelpCase cases[] = {
        {"F1", {toggleHelp}, true},
        {"F1, F1", {toggleHelp, toggleHelp}, false},
        {"F1, Échap", {toggleHelp, closeHelp}, false},
        {"Échap on a closed help", {closeHelp}, false},
        {"Échap, then F1", {closeHelp, toggleHelp}, true},
        {"F1, Échap, F1", {toggleHelp, closeHelp, toggleHelp}, true},
    };
    for (const HelpCase& c : cases) {
        testing::FakeProgram program;
        program.start();
        EXPECT_FALSE(program.canon().helpShown) << "closed at start";
        for (const Command step : c.steps) {
            step(program.canon());
        }
        EXPECT_EQ(program.canon().helpShown, c.shown) << c.events;
    }
}

TEST(Help, IsOfferedOnTheFirstPanel)
{
    testing::FakeProgram program;
    program.start();
    const Panel& panel = program.canon().StatusBar1.panel(1);
    EXPECT_EQ(panel.Text, "Aide en ligne: F1");
    EXPECT_EQ(panel.ToolTipText, "Aide en ligne (F1)");
}

TEST(Help, LetsAFlightRunOnToItsEndBeneathIt)
{
    testing::FakeProgram program;
    testing::ManualClock clock(program.start());
    Canon& canon = program.canon();
    Toolbar1_ButtonClick(canon, canon.Toolbar1.button("Feu"));
    toggleHelp(canon);
    clock.sync();
    EXPECT_TRUE(canon.TimeB.Enabled);
    EXPECT_TRUE(canon.Toolbar1.button("Annuler").Enabled) << "the flight can still be stopped";

    clock.advance(250);
    EXPECT_EQ(canon.FlightTime, canon.dt) << "the first tick came";
    EXPECT_TRUE(clock.advanceUntil([&] { return !canon.TimeB.Enabled; }));
    EXPECT_TRUE(canon.helpShown);
    EXPECT_EQ(canon.FlightTime, 12 * 250) << "the whole flight, as without the help";
    EXPECT_TRUE(canon.Toolbar1.button("Feu").Enabled);
}

}  // namespace
}  // namespace pimo
