// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "aiming/angle.h"
#include "aiming/speed.h"
#include "commands/help_figures.h"
#include "commands/help_text.h"
#include "commands/toolbar_pointer.h"
#include "commands/toolbar_rules.h"
#include "conditions/help.h"
#include "fake_ports.h"
#include "manual_clock.h"
#include "range/constants.h"
#include "range/designs.h"
#include "range/field_titles.h"
#include "range/keys.h"
#include "range/muzzle_table.h"
#include "range/toolbar_click.h"

namespace pimo {
namespace {

// Checks the toolbar's make-up and rules, the help's toggling and the help's aiming figures by
// acting on the state that a program on fake ports keeps in its Canon. A test that needs a program
// builds and starts its own, calls handlers such as Toolbar1_ButtonClick or toggleHelp on that
// Canon and reads the fields back. A flight goes forward as a ManualClock is advanced, after the
// click on "Feu" has enabled TimeB and the clock has been synced. The figures are read as text
// through figure() and then confirmed by shots that fire() follows tick by tick.
struct ButtonMakeUp {
    std::string_view key;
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
        {keys::kFeu, ButtonStyle::Push, "Feu", 1, true},
        {keys::kTrace, ButtonStyle::Push, "Trace", 2, true},
        {"", ButtonStyle::Separator, "", 0, true},
        {keys::kAnnuler, ButtonStyle::Push, "Annuler", 9, false},
        {keys::kEffacer, ButtonStyle::Push, "Effacer", 3, false},
        {"", ButtonStyle::Separator, "", 0, true},
        {keys::kAxes, ButtonStyle::Push, "Axes", 6, true},
        {keys::kGraphes, ButtonStyle::Push, "Graphes", 5, false},
        {"", ButtonStyle::Separator, "", 0, true},
        {keys::kCondini, ButtonStyle::Push, "Conditions Initiales", 4, false},
        {"", ButtonStyle::Separator, "", 0, true},
        {keys::kPlacelegende, ButtonStyle::Placeholder, "", 0, true},
        {"", ButtonStyle::Separator, "", 0, true},
        {keys::kQuitter, ButtonStyle::Push, "Quitter", 7, true},
    };
    // The sizes must agree before the loop, which indexes both lists with the same i; a fatal
    // assertion stops the test here rather than reading past the shorter one.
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
    // The toolbar is built alone, without a program: the pointer change depends on nothing but the
    // toolbar passed in.
    Toolbar bar = makeToolbar();
    EXPECT_EQ(bar.Pointer.MousePointer, MousePointer::Default);
    Toolbar1_MouseMove(bar);
    EXPECT_EQ(bar.Pointer.MousePointer, MousePointer::Custom);
    EXPECT_EQ(bar.Pointer.MouseIcon, (Picture{PictureSet::Pointeur, 1}));
}

// One way to break the toolbar's state and the exact text that must report it. breakIt is a plain
// function pointer, so the lambdas in the table can't capture anything.
struct BrokenState {
    const char* name;
    void (*breakIt)(Canon&);
    const char* rule;
};

TEST(ToolbarRules, HoldAtStartAndNameEachOneBroken)
{
    const BrokenState cases[] = {
        {"Feu down on the ground", [](Canon& c) { c.Toolbar1.button(keys::kFeu).Value = 1; },
         "\"Feu\" is down while TimeB.Enabled is false"},
        {"Trace enabled in flight",
         [](Canon& c) {
             // The other buttons are put in their in-flight state by hand, so that "Trace", left
             // enabled from the start, is what contradicts the flight.
             c.TimeB.Enabled = true;
             c.Toolbar1.button(keys::kFeu).Value = 1;
             c.Toolbar1.button(keys::kFeu).Enabled = false;
             c.Toolbar1.button(keys::kEffacer).Enabled = false;
             c.Toolbar1.button(keys::kGraphes).Enabled = false;
             c.Toolbar1.button(keys::kAnnuler).Enabled = true;
         },
         "\"Trace\" is enabled while a ball flies"},
        {"Trace down out of trace mode",
         [](Canon& c) { c.Toolbar1.button(keys::kTrace).Value = 1; },
         "\"Trace\" is down while TraceMode is false"},
        {"legend shown without its place",
         [](Canon& c) {
             // The legend's own button goes down with it, while the Placelegende button is left as
             // it was at start.
             c.FLegende.Visible = true;
             c.Toolbar1.button(keys::kCondini).Value = 1;
         },
         "\"Placelegende\" is not shown exactly while the legend is"},
        {"Feu enabled in graph mode",
         [](Canon& c) {
             c.Graphefond.Visible = true;
             c.Toolbar1.button(keys::kGraphes).Value = 1;
         },
         "button \"Feu\" is enabled in graph mode"},
        {"Quitter disabled", [](Canon& c) { c.Toolbar1.button(keys::kQuitter).Enabled = false; },
         "\"Quitter\" is disabled"},
    };
    for (const BrokenState& c : cases) {
        // A fresh program for each case keeps one broken state from leaking into the next.
        testing::FakeProgram program;
        program.start();
        // With no rule broken at start, whatever is reported afterwards comes from breakIt.
        ASSERT_TRUE(brokenToolbarRules(program.canon()).empty()) << "at start";
        c.breakIt(program.canon());
        const std::vector<std::string> broken = brokenToolbarRules(program.canon());
        // The rule is looked for among the reported ones, not compared with the whole list,
        // because a single change may break several rules at once.
        EXPECT_NE(std::find(broken.begin(), broken.end(), c.rule), broken.end())
            << c.name << ": " << ::testing::PrintToString(broken);
    }
}

// A sequence of help commands, run in order on one program, and whether the help is shown after
// the last of them.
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
    // The program is started inside the clock's initialiser, so canon() is first read from a
    // running program.
    testing::ManualClock clock(program.start());
    Canon& canon = program.canon();
    Toolbar1_ButtonClick(canon, canon.Toolbar1.button(keys::kFeu));
    // The help opens between the click and the first tick, so the whole flight runs beneath it.
    toggleHelp(canon);
    clock.sync();
    EXPECT_TRUE(canon.TimeB.Enabled);
    EXPECT_TRUE(canon.Toolbar1.button(keys::kAnnuler).Enabled) << "the flight can still be stopped";

    clock.advance(250);
    EXPECT_EQ(canon.FlightTime, canon.launch.dt) << "the first tick came";
    EXPECT_TRUE(clock.advanceUntil([&] { return !canon.TimeB.Enabled; }));
    EXPECT_TRUE(canon.helpShown);
    // FlightTime grows by launch.dt at each tick, here 250, so 3000 stands for twelve ticks.
    EXPECT_EQ(canon.FlightTime, 12 * 250) << "the whole flight, as without the help";
    EXPECT_TRUE(canon.Toolbar1.button(keys::kFeu).Enabled);
}

// What a pupil reads in the help's aiming section, by field.
std::string figure(std::string_view field)
{
    for (const HelpFigure& shown : helpFigures()) {
        if (shown.field == field) {
            return shown.text;
        }
    }
    // An unknown field is recorded as a failure without leaving the function, since a fatal
    // assertion can't be used where a value is returned. The caller goes on with an empty text.
    ADD_FAILURE() << "no figure for " << field;
    return {};
}

// Fires an untraced shot through "Feu" and follows the ball tick by tick:
// whether it hit the target, and where its point stood at each tick.
struct FiredShot {
    // Latched: once a tick has shown the explosion timer running, it stays true.
    bool hit = false;
    std::vector<std::pair<double, double>> points;  // x, z in the scene
};

FiredShot fire(std::int16_t position, double speed)
{
    testing::FakeProgram program;
    testing::ManualClock clock(program.start());
    Canon& canon = program.canon();
    // The index has to be set before ApplyAngle, which turns the cannon to the position it finds
    // there; position 9 gives 45 degrees.
    canon.AngleIndex = position;
    ApplyAngle(canon);
    applySpeed(canon, speed);
    Toolbar1_ButtonClick(canon, canon.Toolbar1.button(keys::kFeu));
    clock.sync();
    FiredShot shot;
    // The cap of 1000 points ends the loop even if the flight never turns TimeB off.
    while (canon.TimeB.Enabled && shot.points.size() < 1000) {
        // Advancing by the timer's own interval gives one tick, and so one point, per turn.
        clock.advance(canon.TimeB.Interval);
        const Shape& ball = canon.boulet[0];
        // The shape's corner stands 3 units left of the ball's point and 3 above it, so both
        // offsets are undone to get the point that follows the parabola.
        shot.points.emplace_back(ball.Left + 3, ball.Top - 3);
        shot.hit = shot.hit || canon.Timexplo.Enabled;
    }
    return shot;
}

// A pupil who takes the help's D and h at a traced angle, solves the help's
// equation for the speed and sets it to the nearest m/s hits the target.
TEST(HelpFigures, TheSpeedSolvedFromEachSightingHitsTheTarget)
{
    const auto sightings = targetSightings();
    // The two ends tie index to angle: entry i stands for i x 5 degrees, from 0 to 90.
    ASSERT_EQ(sightings.front().degrees, 0);
    ASSERT_EQ(sightings.back().degrees, 90);
    // Positions 1 to 17 cover 5 to 85 degrees. Position 18 is left out because the formula divides
    // by the cosine, which vanishes at 90.
    for (std::int16_t position = 1; position <= 17; ++position) {
        const TargetSighting& seen = sightings.at(static_cast<std::size_t>(position));
        EXPECT_EQ(seen.degrees, position * 5);
        const double alpha = position * 5 * kPi / 180;
        const auto distance = static_cast<double>(seen.distance);
        const auto below = static_cast<double>(seen.below);
        // Taking the time t = D / (v cos a) into the fall equation -h = D tan a - g t² / 2 and
        // solving for v gives this. With D = 600, h = 50, 45 degrees and g = 9.81, it is 848.5 x
        // sqrt(9.81 / 1300), about 73.7, which would be fired as 74.
        const double speed = distance / std::cos(alpha) *
                             std::sqrt(kEarthField / (2 * (distance * std::tan(alpha) + below)));
        EXPECT_TRUE(fire(position, std::round(speed)).hit)
            << seen.degrees << "° at " << std::round(speed) << " m/s";
    }
}

TEST(HelpFigures, TheWorkedExamplesAreWhatTheScreenShows)
{
    EXPECT_EQ(figure("{{visee_angle}}"), "45");
    // Entry 9 is the 45 degree sighting, 9 x 5, the angle of the worked example.
    EXPECT_EQ(figure("{{visee_distance}}"), std::to_string(targetSightings()[9].distance));
    EXPECT_EQ(figure("{{visee_hauteur}}"), std::to_string(targetSightings()[9].below));
    EXPECT_TRUE(fire(9, std::stod(figure("{{visee_vitesse_entiere}}"))).hit)
        << "at " << figure("{{visee_vitesse_entiere}}") << " m/s and 45°";

    // The first shot, as it stands at start, falls to the bottom of the scene
    // between two ticks, where the help says.
    EXPECT_EQ(figure("{{depart_portee}}"), "0") << "the range formula knows no fall";
    // Position 0 and 50 m/s are the start values, set again explicitly.
    const FiredShot first = fire(0, 50);
    const auto ground = std::find_if(first.points.begin(), first.points.end(),
                                     [](const auto& point) { return point.second < 0; });
    // The crossing must have a point before it, or std::prev below would step out of the list; the
    // next check makes sure there is a crossing to read.
    ASSERT_NE(ground, first.points.begin());
    ASSERT_NE(ground, first.points.end());
    // The help counts the distance from the muzzle, while the points are in scene coordinates, so
    // the muzzle's x at position 0 is added.
    const double landing = std::stod(figure("{{depart_distance}}")) + kMuzzleTableX[0];
    EXPECT_LT(std::prev(ground)->first, landing);
    EXPECT_GT(ground->first, landing);
    // The first point is taken at t = 0, so the index of a point is also its number of steps of
    // 0.25 s.
    const auto ticks = static_cast<double>(ground - first.points.begin());
    // The fall ends somewhere within the last step, hence a tolerance of one step. The replacement
    // puts a point after the one-digit whole part, so that "2,7" would be read as 2.7; a duration
    // of ten seconds or more wouldn't fit this.
    EXPECT_NEAR(std::stod(figure("{{depart_duree}}").replace(1, 1, ".")), ticks * 0.25, 0.25);
}

// Every front-end shows the help the core fills in: each field, wherever and
// however often it stands, and nothing else of the text touched.
TEST(HelpText, FillsEveryFieldAndLeavesTheRestAsWritten)
{
    // The text holds a repeated field, fields that expand to HTML, a field next to plain
    // characters and the unknown {{x}}, which has to survive.
    const std::string filled = filledHelpText(
        "<p>v{{version}} {{version}}</p>{{touches}}<div>{{cible}}</div>{{visee_angle}}° & {{x}}",
        "1.2");
    EXPECT_EQ(filled.find("{{version}}"), std::string::npos);
    // rfind from position 0 can match at the beginning only, so this is a starts-with test.
    EXPECT_EQ(filled.rfind("<p>v1.2 1.2</p>", 0), 0U) << filled;
    EXPECT_NE(filled.find(keyListHtml(keyList())), std::string::npos);
    EXPECT_NE(filled.find("<td>90°</td></tr>"), std::string::npos);
    EXPECT_NE(filled.find("<td>" + std::to_string(targetSightings()[9].distance) + "</td>"),
              std::string::npos);
    // The degree sign, the bare ampersand and the unknown field come out unescaped and unchanged.
    EXPECT_TRUE(filled.ends_with("</div>45° & {{x}}")) << filled;
}

}  // namespace
}  // namespace pimo
