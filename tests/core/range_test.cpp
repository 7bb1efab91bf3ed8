// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "children.h"
#include "fake_ports.h"
#include "manual_clock.h"
#include "range/firing.h"
#include "range/keys.h"
#include "range/toolbar_click.h"

namespace pimo {
namespace {

using testing::FakeProgram;
using testing::ManualClock;

// Starts the program on fake ports at their default screen, 800 x 600 as the layout tests assume,
// and drives it from a manual clock, so flights and explosions run tick by tick without real
// waiting. Tests change the scene through toolbar clicks or by writing straight into its fields,
// move the clock on, then read the controls back.
class LoadedScene : public ::testing::Test {
protected:
    // Relies on program being declared before clock: members are built in declaration order, so
    // the program exists by the time start() hands its application to the clock.
    LoadedScene() : clock(program.start()) {}

    Canon& canon() { return program.canon(); }
    Button& button(std::string_view key) { return canon().Toolbar1.button(key); }
    // Calls the click handler directly and then syncs the clock, since a click may switch timers
    // on or off; tests move the time on only after that.
    void click(std::string_view key)
    {
        Toolbar1_ButtonClick(canon(), button(key));
        clock.sync();
    }
    const Shape& ball() { return canon().boulet[0]; }

    FakeProgram program;
    ManualClock clock;
};

TEST_F(LoadedScene, PlacesTheSceneFromTheScreenSize)
{
    const PictureBox& fond = canon().Fond;
    // The screen is 800 * 15 = 12000 twips wide and the scene 11250, so centring leaves 375 on
    // each side; less the 80 named below, that gives 295.
    EXPECT_EQ(fond.Width, 750 * 15);
    EXPECT_EQ(fond.Height, 425 * 15);
    EXPECT_EQ(fond.Left, 295) << "80 twips left of centre on 800 x 600";
    EXPECT_EQ(fond.Top, (600 * 15 - fond.Height) / 2 + 200);
    EXPECT_EQ(canon().Titre.Top, fond.Top - 700);
    EXPECT_FLOAT_EQ(canon().Titre.Left + canon().Titre.Width / 2, fond.Left + fond.Width / 2);
    for (const ParameterDialog& dialog : canon().dialogs) {
        // Told apart by address, not by content: the gravity dialog is the one whose box is the
        // very object dialogg.
        const bool gravity = &dialog.box == &canon().dialogg;
        EXPECT_EQ(dialog.box.Width, 5445);
        EXPECT_EQ(dialog.box.Height, gravity ? 3825 : 2175)
            << "the gravity dialog has presets and the air choice";
        // The height is centred without adding fond.Top, while the horizontal check below does add
        // fond.Left. An ordinary dialog thus stands at (6375 - 2175) / 2 = 2100 twips, the gravity
        // dialog at 1275.
        EXPECT_EQ(dialog.box.Top, (fond.Height - dialog.box.Height) / 2)
            << "measured from the form's top";
        EXPECT_FLOAT_EQ(dialog.box.Left + dialog.box.Width / 2, fond.Left + fond.Width / 2);
        EXPECT_FALSE(dialog.box.Visible);
    }
}

TEST_F(LoadedScene, GivesTheSceneItsUserScale)
{
    const PictureBox& fond = canon().Fond;
    EXPECT_EQ(fond.ScaleLeft, 0);
    // The vertical scale runs upwards: 425 at the top edge and 0 at the bottom, which makes
    // ScaleHeight negative. With the size in twips above, one unit is 15 twips, and a ball below
    // the scene has a negative Top.
    EXPECT_EQ(fond.ScaleTop, 425);
    EXPECT_EQ(fond.ScaleLeft + fond.ScaleWidth, 750);
    EXPECT_EQ(fond.ScaleTop + fond.ScaleHeight, 0);
}

TEST_F(LoadedScene, ShowsLandscapeCannonAndTargetWithoutBall)
{
    EXPECT_EQ(canon().Fond.Picture, (Picture{PictureSet::Mediacanon, 1}));
    EXPECT_TRUE(canon().Fond.Visible);
    EXPECT_EQ(canon().ICanon.Picture, (Picture{PictureSet::Canons, 1}));
    EXPECT_EQ(canon().ICanon.Left, 0);
    EXPECT_EQ(canon().ICanon.Top, 94);
    EXPECT_EQ(canon().Cible.Picture, (Picture{PictureSet::Mediacanon, 2}));
    EXPECT_EQ(canon().Cible.Left + canon().Cible.Width, 750);
    EXPECT_EQ(canon().Cible.Top, 94);
    EXPECT_FALSE(ball().Visible);
    EXPECT_FALSE(canon().FLegende.Visible);
    EXPECT_FALSE(canon().Graphefond.Visible);
    // The cannon and the target are the two; counting the children also catches any other control
    // left visible by mistake.
    EXPECT_EQ(testing::visibleChildren(canon().Fond).size(), 2U);
}

TEST_F(LoadedScene, SetsTheStartValues)
{
    EXPECT_EQ(canon().launch.Vo, 50);
    EXPECT_EQ(canon().launch.alpha, 0);
    // With alpha at 0 the whole speed is horizontal, hence 50 and 0.
    EXPECT_EQ(canon().Vox, 50);
    EXPECT_EQ(canon().Voz, 0);
    EXPECT_EQ(canon().launch.g, 9.81F);
    EXPECT_EQ(canon().launch.mb, 1.0);
    EXPECT_EQ(canon().launch.dt, 250);
    // The timer's interval and the step launch.dt are separate fields that must agree at load; a
    // test below changes the step alone.
    EXPECT_EQ(canon().TimeB.Interval, 250);
    EXPECT_EQ(canon().MuzzleX[0], 61);
    EXPECT_EQ(canon().MuzzleZ[0], 29);
    // The muzzle tables are indexed by AngleIndex in steps of 5 degrees, so entry 14 belongs to 70
    // degrees.
    EXPECT_EQ(canon().MuzzleZ[14], 65);
    EXPECT_EQ(canon().LegendX, 100);
    EXPECT_EQ(canon().LegendY, 250);
    for (const Timer* timer :
         {&canon().TimeB, &canon().Timexplo, &canon().timequit1, &canon().Timequit2}) {
        EXPECT_FALSE(timer->Enabled);
    }
}

TEST_F(LoadedScene, LaysTheLegendOverItsPlaceholder)
{
    const Toolbar& bar = canon().Toolbar1;
    const Button& placeholder = bar.button(keys::kPlacelegende);
    EXPECT_EQ(placeholder.Width, 6250);
    EXPECT_FALSE(placeholder.Visible);
    EXPECT_EQ(canon().FLegende.Width, 6250);
    EXPECT_EQ(canon().FLegende.Height, bar.ButtonHeight + 50);
    EXPECT_EQ(canon().FLegende.Left, bar.buttonLeft(13));
    // The scroll bar ends 50 twips short of the frame's right edge, and the text is 6250 - 200 -
    // 50 = 6000 wide, which leaves room for the bar.
    EXPECT_EQ(canon().VScrolleg.Left + canon().VScrolleg.Width, 6250 - 50);
    EXPECT_EQ(canon().Legende.Width, 6250 - 200 - 50);
    EXPECT_EQ(canon().Legende.Height, canon().FLegende.Height);
}

TEST_F(LoadedScene, LaysTheGraphWindowUnderTheToolbar)
{
    const PictureBox& frame = canon().Graphefond;
    const PictureBox& plot = canon().graph;
    EXPECT_EQ(frame.Top, 650);
    EXPECT_EQ(frame.Width, 800 * 15 - 180);
    EXPECT_EQ(frame.Height, 600 * 15 - 1490);
    EXPECT_EQ(plot.Width, frame.Width - 500);
    EXPECT_EQ(plot.Height, frame.Height - 500);
    // The axis captions are compared by their centres, so these checks hold whatever size the
    // captions have.
    EXPECT_FLOAT_EQ(canon().xleg.Left + canon().xleg.Width / 2, plot.Left + plot.Width / 2);
    EXPECT_EQ(canon().xleg.Top, plot.Top + plot.Height + 20);
    EXPECT_FLOAT_EQ(canon().zleg.Top + canon().zleg.Height / 2, plot.Top + plot.Height / 2);
    EXPECT_EQ(canon().Oleg.Left, plot.Left - 100);
}

// Position of the ball at tick n (from 1) of a shot at load values.
struct TickPosition {
    int tick;
    float left;
    float top;
};

TEST_F(LoadedScene, FirstShotFollowsTheParabolaAndEndsAtTheTwelfthTick)
{
    click(keys::kFeu);
    EXPECT_FALSE(ball().Visible) << "the first tick comes one period later";

    // Tick n shows the time (n - 1) * 0.25 s. Left is 61 + 50t - 3 and Top is 29 + 3 - 9.81t² / 2.
    // Tick 12 is t = 2.75 s: Left 58 + 137.5 = 195.5 and t² = 7.5625. At tick 11 Top is still
    // about 1.34, so the flight has to go on once more.
    const TickPosition expected[] = {
        {1, 58, 32},
        {2, 70.5F, static_cast<float>(32 - 0.5 * 9.81F * 0.0625)},
        {5, 108, static_cast<float>(32 - 0.5 * 9.81F * 1.0)},
        {11, 183, static_cast<float>(32 - 0.5 * 9.81F * 6.25)},
        {12, 195.5F, static_cast<float>(32 - 0.5 * 9.81F * 7.5625)},
    };
    // Kept across the rows, so each row advances only by the ticks that separate it from the row
    // before.
    int tick = 0;
    for (const TickPosition& position : expected) {
        for (; tick < position.tick; ++tick) {
            ASSERT_TRUE(canon().TimeB.Enabled) << "flight ended before tick " << position.tick;
            clock.advance(250);
        }
        EXPECT_FLOAT_EQ(ball().Left, position.left) << "tick " << position.tick;
        EXPECT_FLOAT_EQ(ball().Top, position.top) << "tick " << position.tick;
        EXPECT_TRUE(ball().Visible);
    }
    EXPECT_NEAR(ball().Top, -5.09, 0.01);
    EXPECT_FALSE(canon().TimeB.Enabled);
    EXPECT_FALSE(canon().Timexplo.Enabled) << "no hit";
    // The time is moved on after the ball is placed: the last position belongs to 2750 ms, yet the
    // counter already stands at 3000.
    EXPECT_EQ(canon().FlightTime, 12 * 250);
    EXPECT_EQ(ball().FillColor, colors::kBlack);
    EXPECT_EQ(ball().BorderColor, colors::kBlack);
    const auto items = testing::visibleChildren(canon().Fond);
    // Must be an ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(std::get<Shape*>(items.back()), &ball()) << "the ball flies in front";
}

TEST_F(LoadedScene, ShotStraightUpComesBackDownOverTheMuzzle)
{
    // The index selects the launch point and alpha sets the direction. Writing the fields by hand
    // means setting both to the same angle, here 18 * 5 = 90 degrees.
    canon().AngleIndex = 18;
    canon().launch.alpha = 18 * 5 * 3.14159 / 180;
    click(keys::kFeu);

    float highest = 0;
    int ticks = 0;
    while (canon().TimeB.Enabled) {
        clock.advance(250);
        ++ticks;
        // The muzzle at 90 degrees is at x = 7, less the 3 units to the ball's corner. The rounded
        // pi leaves a tiny sideways speed, which the tolerance absorbs.
        EXPECT_NEAR(ball().Left, 4, 0.01) << "tick " << ticks;
        highest = std::max(highest, ball().Top);
        // Checked only while the flight is still on, since the tick that ends it is the one that
        // finds the ball below the edge.
        if (canon().TimeB.Enabled) {
            EXPECT_GE(ball().Top, 0) << "the flight ends at the first tick below the edge";
        }
        // Bounds the loop, so that a flight that fails to end makes the test fail instead of hang.
        ASSERT_LT(ticks, 100);
    }
    EXPECT_LT(ball().Top, 0);
    EXPECT_GT(highest, 63 + 3 + 120) << "50 m/s straight up rises about 127 m";
    EXPECT_EQ(ticks, 47) << "below the edge from t = 11.38 s, the tick of t = 11.5 s";
}

// The launch point moved to just above the target's hit zone, so that the
// very first tick places the ball at (700, 10).
class ShotAtTheTarget : public LoadedScene {
protected:
    // Overwrites entry 0 of the muzzle tables, which counts only while AngleIndex is 0, as at
    // load. The first tick is at t = 0, so the speed has no effect on it and matters from the
    // second tick on.
    void fireFrom700And10(double speed)
    {
        canon().MuzzleX[0] = 700;
        canon().MuzzleZ[0] = 10;
        canon().launch.Vo = speed;
        click(keys::kFeu);
        clock.advance(250);
    }
    // Picture 2 is the intact target, 3 to 6 are the explosion's frames.
    std::int16_t targetPicture() { return canon().Cible.Picture.index; }
};

TEST_F(ShotAtTheTarget, PlaysTheExplosionAndHidesTheTargetWhileTheBallFliesOn)
{
    // At 100 m/s the second tick puts the ball's left at 722, already past the hit zone, so the
    // explosion runs through without being started over.
    fireFrom700And10(100);
    EXPECT_FLOAT_EQ(ball().Left, 697);
    EXPECT_FLOAT_EQ(ball().Top, 13);
    EXPECT_TRUE(canon().Timexplo.Enabled);
    EXPECT_EQ(canon().ExplosionFrame, 2);
    EXPECT_EQ(targetPicture(), 2) << "the first frame follows 100 ms later";

    for (const std::int16_t frame : {3, 4, 5, 6}) {
        clock.advance(100);
        EXPECT_EQ(targetPicture(), frame);
        EXPECT_TRUE(canon().Cible.Visible);
    }
    // The fifth explosion tick has no frame left to show: it hides the target and stops the timer.
    clock.advance(100);
    EXPECT_FALSE(canon().Cible.Visible);
    EXPECT_FALSE(canon().Timexplo.Enabled);
    EXPECT_TRUE(canon().TimeB.Enabled) << "a hit does not stop the flight";

    clock.advanceUntil([this] { return !canon().TimeB.Enabled; });
    EXPECT_FALSE(canon().Cible.Visible) << "a hidden target stays hidden";
    EXPECT_GT(ball().Left, 750);
}

TEST_F(ShotAtTheTarget, ASecondHitStartsTheFramesOver)
{
    fireFrom700And10(50);  // the next tick, at x 712.5, is a hit too
    clock.advance(100);
    clock.advance(100);
    EXPECT_EQ(targetPicture(), 4);
    // 100 + 100 + 50 ms after the first tick comes the second one, whose hit sets the frame back
    // to 2 in the middle of an explosion period.
    clock.advance(50);
    EXPECT_FLOAT_EQ(ball().Left, 709.5F);
    EXPECT_EQ(canon().ExplosionFrame, 2);
    // The explosion timer keeps its beat through the second hit: its next tick comes 50 ms later,
    // not 100, and shows frame 3 again.
    clock.advance(50);
    EXPECT_EQ(targetPicture(), 3);
}

TEST_F(ShotAtTheTarget, AHitOnTheLastTickStillExplodes)
{
    // Set by hand because the helper fixes the height at 10. Top is -4 + 3 = -1, which ends the
    // flight, while Left 697 lies in the hit zone: both tests must act on the same tick.
    canon().MuzzleX[0] = 700;
    canon().MuzzleZ[0] = -4;  // the ball wholly below the bottom edge at once
    click(keys::kFeu);
    clock.advance(250);
    EXPECT_FALSE(canon().TimeB.Enabled);
    EXPECT_TRUE(canon().Timexplo.Enabled);
}

// A launch point, not a ball position, with what the first tick must make of it: hit means the
// explosion timer is started, ended that the flight timer is stopped.
struct EdgeCase {
    float muzzleX;
    float muzzleZ;
    bool hit;
    bool ended;
};

// Every comparison of the hit and end tests is strict; the ball's corner lies
// 3 units left of and above the launch point at the first tick.
TEST_F(ShotAtTheTarget, TellsHitsAndEndsByStrictComparisons)
{
    // In terms of the ball's corner, a hit needs 690 < Left < 720 and Top < 22, and the end needs
    // Left > 750 or Top < 0. For example, muzzle 693 gives Left 690, no hit, and 694 gives 691, a
    // hit; muzzle height -3 gives Top 0 and the flight goes on.
    const EdgeCase cases[] = {
        {693, 10, false, false},   {694, 10, true, false},   {723, 10, false, false},
        {722, 10, true, false},    {700, 19, false, false},  {700, 18.5F, true, false},
        {753, 100, false, false},  {754, 100, false, true},  {100, -3, false, false},
        {100, -3.5F, false, true}, {700, -3.5F, true, true},
    };
    for (const EdgeCase& edge : cases) {
        canon().MuzzleX[0] = edge.muzzleX;
        canon().MuzzleZ[0] = edge.muzzleZ;
        canon().launch.Vo = 0;
        // Cleared so that a hit in an earlier case can't pass for one in this case.
        canon().Timexplo.Enabled = false;
        // Fires and ticks by direct calls, without the clock, so exactly one tick at t = 0 decides
        // each case.
        fire(canon());
        TimeB_Timer(canon());
        EXPECT_EQ(canon().Timexplo.Enabled, edge.hit) << edge.muzzleX << ", " << edge.muzzleZ;
        EXPECT_EQ(!canon().TimeB.Enabled, edge.ended) << edge.muzzleX << ", " << edge.muzzleZ;
        // Stops a flight that did not end, so the next case starts from rest.
        canon().TimeB.Enabled = false;
    }
}

TEST_F(ShotAtTheTarget, AHitOnAHiddenTargetShowsNothing)
{
    fireFrom700And10(100);
    // Five explosion periods, just enough to hide the target; the first flight must then end
    // before the second shot.
    clock.advance(500);
    ASSERT_FALSE(canon().Cible.Visible);
    clock.advanceUntil([this] { return !canon().TimeB.Enabled; });
    fireFrom700And10(100);
    EXPECT_TRUE(canon().Timexplo.Enabled);
    clock.advance(600);
    EXPECT_FALSE(canon().Cible.Visible);
}

// Expected state of one toolbar button; a value of 1 is a button held down, as the fire button is
// during a flight.
struct ButtonStates {
    std::string_view key;
    bool enabled;
    std::int16_t value;
};

class ToolbarDuringAShot : public LoadedScene {
protected:
    // Checks just the buttons listed, and goes on after a mismatch so that one run reports them
    // all by key and moment.
    void expectStates(std::initializer_list<ButtonStates> states, const char* moment)
    {
        for (const ButtonStates& state : states) {
            EXPECT_EQ(button(state.key).Enabled, state.enabled) << state.key << ' ' << moment;
            EXPECT_EQ(button(state.key).Value, state.value) << state.key << ' ' << moment;
        }
    }
};

TEST_F(ToolbarDuringAShot, LocksTheCommandsThatDoNotApplyWhileTheBallFlies)
{
    expectStates({{keys::kFeu, true, 0},
                  {keys::kTrace, true, 0},
                  {keys::kAnnuler, false, 0},
                  {keys::kEffacer, false, 0},
                  {keys::kAxes, true, 0},
                  {keys::kGraphes, false, 0},
                  {keys::kCondini, false, 0},
                  {keys::kQuitter, true, 0}},
                 "at start");
    click(keys::kFeu);
    expectStates({{keys::kFeu, false, 1},
                  {keys::kTrace, false, 0},
                  {keys::kAnnuler, true, 0},
                  {keys::kEffacer, false, 0},
                  {keys::kAxes, true, 0},
                  {keys::kGraphes, false, 0},
                  {keys::kCondini, false, 0},
                  {keys::kQuitter, true, 0}},
                 "in flight");
    clock.advanceUntil([this] { return !canon().TimeB.Enabled; });
    // Same as at the start: an untraced shot leaves nothing to erase or plot, so those two buttons
    // stay locked.
    expectStates({{keys::kFeu, true, 0},
                  {keys::kTrace, true, 0},
                  {keys::kAnnuler, false, 0},
                  {keys::kEffacer, false, 0},
                  {keys::kAxes, true, 0},
                  {keys::kGraphes, false, 0},
                  {keys::kCondini, false, 0},
                  {keys::kQuitter, true, 0}},
                 "after the flight");
}

TEST_F(ToolbarDuringAShot, OpensEraseAndGraphsAtTheEndOnceTracedShotsExist)
{
    // Pretends that earlier shots were traced, without flying them. The shot fired here is
    // untraced, so what opens the two buttons is the existing traces, not the last shot.
    canon().HasTraces = true;
    canon().ShotCount = 2;
    click(keys::kFeu);
    expectStates({{keys::kEffacer, false, 0}, {keys::kGraphes, false, 0}}, "in flight");
    clock.advanceUntil([this] { return !canon().TimeB.Enabled; });
    expectStates({{keys::kEffacer, true, 0}, {keys::kGraphes, true, 0}, {keys::kAnnuler, false, 0}},
                 "after an untraced shot");
}

TEST_F(LoadedScene, ClicksOnTheGapsOfTheToolbarDoNothing)
{
    for (std::size_t index : {1U, 4U, 13U}) {
        Toolbar1_ButtonClick(canon(), canon().Toolbar1.button(index));
    }
    // Keys are matched with their case, so this button fires nothing.
    Button lowercase;
    lowercase.Key = "feu";
    Toolbar1_ButtonClick(canon(), lowercase);
    EXPECT_FALSE(canon().TimeB.Enabled);
    EXPECT_FALSE(canon().timequit1.Enabled);
    EXPECT_EQ(button(keys::kFeu).Value, 0);
}

TEST_F(LoadedScene, ReadsTheParametersAfreshAtEveryTick)
{
    click(keys::kFeu);
    clock.advance(250);
    canon().launch.Vo = 100;
    canon().launch.dt = 500;
    clock.advance(250);
    // The time for this tick was already stepped by the old 250 ms at the first tick, so t is 0.25
    // s and only the speed is new.
    EXPECT_FLOAT_EQ(ball().Left, 61 + 100 * 0.25F - 3) << "the new speed at the old time";
    // Still 250 ms: only launch.dt was changed, not the timer's interval. The ticks keep their
    // pace while the flight time now grows by 500, from 0.25 to 0.75 s.
    clock.advance(250);
    EXPECT_FLOAT_EQ(ball().Left, 61 + 100 * 0.75F - 3) << "the new step";
    canon().AngleIndex = 18;
    canon().launch.alpha = 18 * 5 * 3.14159 / 180;
    clock.advance(250);
    EXPECT_NEAR(ball().Left, 7 - 3, 0.01) << "the new launch point and angle";
}

TEST(SwitchedScreen, LaysTheSceneOutForTheNewMode)
{
    testing::FakeProgram program(1024, 768);
    program.start();
    // The same 295 as on an 800 x 600 screen, since the layout follows the mode switched to. Laid
    // out for 1024 pixels it would be (15360 - 11250) / 2 - 80 = 1975.
    EXPECT_EQ(program.canon().Fond.Left, 295);
    EXPECT_EQ(program.canon().ScaleWidth, 800 * 15);
    EXPECT_EQ(program.app.frmMain.Height, 600 * 15);
    EXPECT_EQ(program.canon().Titre.Caption, "Mouvement dans le champ de pesanteur de la terre");
}

}  // namespace
}  // namespace pimo
