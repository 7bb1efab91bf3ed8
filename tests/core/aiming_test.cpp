// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "aiming/angle.h"
#include "aiming/overlay.h"
#include "aiming/vector_drag.h"
#include "aiming/vector_tip.h"
#include "children.h"
#include "fake_ports.h"
#include "range/keys.h"
#include "range/launches.h"
#include "range/toolbar_click.h"

namespace pimo {
namespace {

using testing::FakeProgram;

// Checks how the cannon's angle and the speed vector are set by mouse and drawn in the scene, by
// calling the core's handlers on a program with fake ports. GoogleTest builds a new fixture for
// each test, so each starts from 0 degrees and a speed of 50. Tests set a position and apply it,
// switch the overlay with the toolbar's axes button, or send press, move and release in that
// order, then read the controls of the one Canon they share. Cannon handlers take much larger
// coordinates than the scene's.
class AimingScene : public ::testing::Test {
protected:
    AimingScene() { program.start(); }

    Canon& canon() { return program.canon(); }
    void clickAxes() { Toolbar1_ButtonClick(canon(), canon().Toolbar1.button(keys::kAxes)); }
    // Position n is n x 5 degrees, from 0 to 18. Writing AngleIndex alone moves nothing;
    // ApplyAngle then brings the picture, panel, speeds and any shown overlay in line with it.
    void turnTo(std::int16_t position)
    {
        canon().AngleIndex = position;
        ApplyAngle(canon());
    }
    ScenePoint muzzle() { return muzzlePoint(canon()); }
    ScenePoint tip() { return tipPoint(canon()); }

    FakeProgram program;
};

// Ends are compared within a tolerance, as the controls store floats while the expected points are
// doubles. A hidden line fails too, even with the right ends.
void expectEnd(const Line& line, ScenePoint from, ScenePoint to, const char* name,
               double tolerance = 1e-4)
{
    EXPECT_NEAR(line.X1, from.x, tolerance) << name;
    EXPECT_NEAR(line.Y1, from.z, tolerance) << name;
    EXPECT_NEAR(line.X2, to.x, tolerance) << name;
    EXPECT_NEAR(line.Y2, to.z, tolerance) << name;
    EXPECT_TRUE(line.Visible) << name;
}

// What the scene shows, back to front, one control a line.
std::string sceneDrawing(const PictureBox& box)
{
    // Two drawings compare equal when the same kinds of controls stand in the same order at the
    // same places. Colours and the height of boxes are not written, so a change in those goes
    // unnoticed.
    std::ostringstream out;
    for (const Child& child : testing::visibleChildren(box)) {
        std::visit(
            [&out](const auto* control) {
                using Control = std::remove_cvref_t<decltype(*control)>;
                if constexpr (std::is_same_v<Control, Line>) {
                    out << "line " << control->X1 << ' ' << control->Y1 << ' ' << control->X2 << ' '
                        << control->Y2 << '\n';
                } else if constexpr (std::is_same_v<Control, Label>) {
                    out << "label " << control->Caption << ' ' << control->Left << ' '
                        << control->Top << '\n';
                } else {
                    out << "box " << control->Left << ' ' << control->Top << ' ' << control->Width
                        << '\n';
                }
            },
            child);
    }
    return out.str();
}

TEST_F(AimingScene, ApplyAngleTurnsCannonPanelAndVectorAtUnchangedSpeed)
{
    turnTo(11);
    // The factor 3.14159 has to be the program's own: with full pi, 55 degrees would differ by
    // about 8e-7, far beyond what EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(canon().launch.alpha, 55 * 3.14159 / 180);
    // Pictures count from 1 and positions from 0, so position 11 shows picture 12.
    EXPECT_EQ(canon().ICanon.Picture, (Picture{PictureSet::Canons, 12}));
    EXPECT_EQ(canon().StatusBar1.panel(keys::kAngini).Text, "55");
    EXPECT_EQ(canon().launch.Vo, 50);
    EXPECT_DOUBLE_EQ(canon().Vox, std::cos(canon().launch.alpha) * 50);
    EXPECT_DOUBLE_EQ(canon().Voz, std::sin(canon().launch.alpha) * 50);
    EXPECT_FALSE(canon().Vio.Visible) << "nothing drawn with the overlay hidden";
    EXPECT_EQ(canon().Pa.loadedCount(), 1U);
}

TEST_F(AimingScene, ApplyAngleShowsEveryPositionAsWholeDegreesAndRefitsThePanels)
{
    const StatusBar& bar = canon().StatusBar1;
    for (std::int16_t position = 0; position <= 18; ++position) {
        turnTo(position);
        EXPECT_EQ(bar.panel(keys::kAngini).Text, std::to_string(position * 5)) << position;
        EXPECT_EQ(bar.panel(keys::kAngini).Width, bar.contentWidth(bar.panel(keys::kAngini)));
        float widths = 0;
        for (const Panel& panel : bar.Panels) {
            widths += panel.Width;
        }
        // The angle panel is refitted to its text while the sum of the widths stays the same, so
        // what one panel gains the others have to give.
        EXPECT_FLOAT_EQ(widths, canon().Fond.Left + canon().Fond.Width - 50) << position;
    }
}

TEST_F(AimingScene, ApplyAngleWritesTheAngleWithTheLocalesSeparator)
{
    FakeProgram french(800, 600, ",");
    french.start();
    french.canon().AngleIndex = 9;
    ApplyAngle(french.canon());
    EXPECT_EQ(french.canon().StatusBar1.panel(keys::kAngini).Text, "45");
}

TEST_F(AimingScene, OverlayAtZeroDegreesHasAxesAHorizontalVectorAndNoArc)
{
    clickAxes();
    EXPECT_TRUE(canon().AxesShown);
    EXPECT_EQ(canon().Toolbar1.button(keys::kAxes).Value, 1);
    const Canon& c = canon();
    // The axes start at the muzzle, (61, 29) at this angle, and run to the fixed ends 740 and 415.
    expectEnd(c.Linex, {61, 29}, {740, 29}, "Linex");
    expectEnd(c.fgx, {740, 29}, {737, 32}, "fgx");
    expectEnd(c.fdx, {740, 29}, {737, 26}, "fdx");
    expectEnd(c.Linez, {61, 29}, {61, 415}, "Linez");
    expectEnd(c.fgz, {61, 415}, {58, 412}, "fgz");
    expectEnd(c.fdz, {61, 415}, {64, 412}, "fdz");
    EXPECT_EQ(c.Legaxex.Left, 735);
    EXPECT_EQ(c.Legaxex.Top, 29);
    EXPECT_EQ(c.legaxez.Left, 68);
    EXPECT_EQ(c.legaxez.Top, 425);
    EXPECT_TRUE(c.Legaxex.Visible && c.legaxez.Visible);

    // At 0 degrees the speed of 50 lies wholly along x, so the tip is at 61 + 50 = 111.
    expectEnd(c.Vio, {61, 29}, {111, 29}, "Vio");
    expectEnd(c.fdvo, {111, 29}, {108, 26}, "fdvo");
    expectEnd(c.fgvo, {111, 29}, {108, 32}, "fgvo");
    EXPECT_EQ(c.LegVo.Left, 111);
    EXPECT_EQ(c.LegVo.Top, 23);
    EXPECT_TRUE(c.LegVo.Visible);
    // The bar runs along the label's top edge, 17 units wide less 3.
    expectEnd(c.vect, {111, 23}, {125, 23}, "vect");
    expectEnd(c.vectd, {125, 23}, {122, 20}, "vectd");
    expectEnd(c.vectg, {125, 23}, {122, 26}, "vectg");

    EXPECT_EQ(c.ArcDotCount, 0);
    EXPECT_EQ(c.Pa.loadedCount(), 1U);
    EXPECT_FALSE(c.Legalpha.Visible);
}

TEST_F(AimingScene, OverlayAtFortyFiveDegreesSetsTheBarbsSquareToTheAxes)
{
    turnTo(9);
    clickAxes();
    const Canon& c = canon();
    const ScenePoint t = tip();
    // From the muzzle at (44, 57), 50 x cos 45° = 35.36 goes each way: 79.36 and 92.36.
    EXPECT_NEAR(t.x, 79.36, 0.01);
    EXPECT_NEAR(t.z, 92.36, 0.01);
    expectEnd(c.Vio, {44, 57}, t, "Vio");
    expectEnd(c.fdvo, t, {t.x, t.z - 4}, "fdvo", 1e-3);
    expectEnd(c.fgvo, t, {t.x - 4, t.z}, "fgvo", 1e-3);
    EXPECT_FLOAT_EQ(c.LegVo.Left, c.fdvo.X2 + 3);
    EXPECT_FLOAT_EQ(c.LegVo.Top, c.fdvo.Y2 - 3);

    ASSERT_EQ(c.ArcDotCount, 31);
    EXPECT_TRUE(c.Legalpha.Visible);
    // The label hangs 10 right of and 10 above the middle dot; 31 / 2 is 15 in whole numbers.
    EXPECT_FLOAT_EQ(c.Legalpha.Left, c.Pa[15].Left + 10);
    EXPECT_FLOAT_EQ(c.Legalpha.Top, c.Pa[15].Top + 10);
}

TEST_F(AimingScene, OverlayAtNinetyDegreesPointsTheArrowUpAndClosesTheArc)
{
    turnTo(18);
    clickAxes();
    const Canon& c = canon();
    const ScenePoint t = tip();
    // A barb of 4 at 45 degrees to the vector measures 4 / sqrt 2 = 2 x sqrt 2 along both axes.
    const double barb = 2 * std::sqrt(2.0);
    expectEnd(c.fdvo, t, {t.x + barb, t.z - barb}, "fdvo", 1e-3);
    expectEnd(c.fgvo, t, {t.x - barb, t.z - barb}, "fgvo", 1e-3);

    ASSERT_EQ(c.ArcDotCount, 102);
    // The last dot has just passed the vertical through the muzzle, by 0.1; its height follows
    // from the arc's radius of 20, whose square is the 400.
    EXPECT_NEAR(c.Pa[102].Left, muzzle().x - 0.1, 1e-4);
    EXPECT_NEAR(c.Pa[102].Top, muzzle().z + std::sqrt(400 - 0.01), 1e-4);
}

TEST_F(AimingScene, OverlayAtFiveDegreesPassesTheVectorWithItsSecondDot)
{
    turnTo(1);
    clickAxes();
    const Canon& c = canon();
    // On the arc of radius 20, a dot at 19.95 stands 1.41 high, at about 4.05 degrees, still short
    // of the vector; the next, at 19.9, stands 2.00 high at about 5.73 degrees and ends the arc.
    ASSERT_EQ(c.ArcDotCount, 2);
    for (const auto& [dot, dx] : {std::pair{1, 19.95}, {2, 19.9}}) {
        const Shape& shape = c.Pa[static_cast<std::int16_t>(dot)];
        EXPECT_NEAR(shape.Left, 60 + dx, 1e-4) << dot;
        EXPECT_NEAR(shape.Top, 33 + std::sqrt(400 - dx * dx), 1e-4) << dot;
        EXPECT_TRUE(shape.Visible);
        EXPECT_EQ(shape.Kind, ShapeKind::Square);
        EXPECT_EQ(shape.FillColor, colors::kRed);
        EXPECT_EQ(shape.BorderColor, colors::kBlue);
    }
    const double second = std::atan(std::sqrt(400 - 19.9 * 19.9) / 19.9);
    EXPECT_GT(second * 180 / 3.14159, 5.7);
    EXPECT_EQ(&c.Pa[1], &c.Pa[static_cast<std::int16_t>(c.ArcDotCount / 2)]);
    EXPECT_FLOAT_EQ(c.Legalpha.Left, c.Pa[1].Left + 10);
}

TEST_F(AimingScene, ArcHasItsDotCountAtEveryPosition)
{
    // Indexed by position. The axes are shown once before the loop, so each turn must replace the
    // arc of the one before, and 0 degrees has no arc and no label.
    constexpr std::array<std::int16_t, 19> expected{0,  2,  4,  5,  8,  11, 15, 20, 25, 31,
                                                    38, 45, 52, 60, 68, 76, 85, 93, 102};
    clickAxes();
    for (std::int16_t position = 0; position <= 18; ++position) {
        turnTo(position);
        EXPECT_EQ(canon().ArcDotCount, expected[static_cast<std::size_t>(position)]) << position;
        EXPECT_TRUE(arcDotsInStep(canon())) << position;
        EXPECT_EQ(canon().Legalpha.Visible, position > 0) << position;
    }
}

TEST_F(AimingScene, ArcDotsStandInFrontOfTheTraceDots)
{
    // The ball, member 0, is brought to the front before the overlay is drawn, so the arc has to
    // come out in front of it by the overlay's own doing.
    Shape& ball = canon().boulet.edit(0);
    ball.Visible = true;
    canon().Fond.BringToFront(ball);
    turnTo(4);
    clickAxes();
    const std::vector<Child> shown = testing::visibleChildren(canon().Fond);
    const auto ballAt = std::find(shown.begin(), shown.end(), Child(&ball));
    ASSERT_NE(ballAt, shown.end());
    // Counting starts at the ball, so a dot of the arc behind it would be lacking from the 8 that
    // position 4 has.
    const auto arcDots = std::count_if(ballAt, shown.end(), [](const Child& child) {
        return std::holds_alternative<Shape*>(child) &&
               std::get<Shape*>(child)->FillColor == colors::kRed;
    });
    EXPECT_EQ(arcDots, 8) << "every dot of the arc after the ball";
}

// Where a control of the scene stands in the overlay's order: the landscape,
// the shots, the black axes, the arc, the red vector.
int overlayRank(Canon& canon, const Child& child)
{
    // Controls are told apart by address, so the rank depends on which control it is and not on
    // its colour or place.
    const Windowless* control = &controlOf(child);
    const auto isMemberOf = [control](const ControlArray<Shape>& array) {
        for (std::int16_t i = 0; i <= array.highestIndex(); ++i) {
            if (array.IsLoaded(i) && control == &array[i]) {
                return true;
            }
        }
        return false;
    };
    const auto isOneOf = [control](std::initializer_list<const Windowless*> controls) {
        return std::find(controls.begin(), controls.end(), control) != controls.end();
    };
    if (isMemberOf(canon.boulet)) {
        return 1;
    }
    if (isOneOf({&canon.Linex, &canon.Linez, &canon.fgx, &canon.fdx, &canon.fgz, &canon.fdz,
                 &canon.Legaxex, &canon.legaxez})) {
        return 2;
    }
    if (isMemberOf(canon.Pa) || control == &canon.Legalpha) {
        return 3;
    }
    if (isOneOf({&canon.Vio, &canon.fdvo, &canon.fgvo, &canon.vect, &canon.vectd, &canon.vectg,
                 &canon.LegVo})) {
        return 4;
    }
    return 0;
}

TEST_F(AimingScene, OverlayStandsOverTheShotsAndTheVectorOverTheAxesWhateverComesLater)
{
    for (const std::int16_t position : {0, 9, 18}) {
        FakeProgram fresh;
        fresh.start();
        Canon& c = fresh.canon();
        c.AngleIndex = position;
        ApplyAngle(c);
        Toolbar1_ButtonClick(c, c.Toolbar1.button(keys::kAxes));
        // Dots loaded and a ball brought forward after the overlay, as a traced flight does.
        const ScenePoint tip = tipPoint(c);
        for (std::int16_t dot = 1; dot <= 3; ++dot) {
            Shape& loaded = c.boulet.Load(dot);
            // Placed over the tip, the dots would hide the vector's end if they came to stand in
            // front of it.
            loaded.Left = static_cast<float>(tip.x) - 3;
            loaded.Top = static_cast<float>(tip.z) + 3;
            loaded.Visible = true;
            c.Fond.BringToFront(loaded);
        }
        Shape& ball = c.boulet.edit(0);
        ball.Visible = true;
        c.Fond.BringToFront(ball);

        // Children come back to front, so the rank may stay or rise but never fall.
        int before = 0;
        for (const Child& child : testing::visibleChildren(c.Fond)) {
            const int rank = overlayRank(c, child);
            EXPECT_GE(rank, before) << "at position " << position;
            before = rank;
        }
        EXPECT_EQ(before, 4) << "the vector comes last at position " << position;
    }
}

TEST_F(AimingScene, SwitchingTheOverlayOffAndOnGivesTheSameDrawing)
{
    // Position 7 has 20 arc dots, so the comparison with this bare drawing would show any that the
    // second click left behind.
    turnTo(7);
    const std::string bare = sceneDrawing(canon().Fond);
    clickAxes();
    const std::string first = sceneDrawing(canon().Fond);

    clickAxes();
    EXPECT_FALSE(canon().AxesShown);
    EXPECT_EQ(canon().Toolbar1.button(keys::kAxes).Value, 0);
    EXPECT_EQ(canon().Pa.loadedCount(), 1U) << "only Pa(0) is left";
    EXPECT_TRUE(canon().Pa.IsLoaded(0));
    EXPECT_TRUE(arcDotsInStep(canon()));
    EXPECT_EQ(sceneDrawing(canon().Fond), bare);

    clickAxes();
    EXPECT_EQ(sceneDrawing(canon().Fond), first);
}

TEST_F(AimingScene, ChangingTheAngleWithTheOverlayShownLeavesNoOldDot)
{
    turnTo(12);
    clickAxes();
    turnTo(3);
    const std::string afterChange = sceneDrawing(canon().Fond);
    // The 52 dots of position 12 have to go: 5 for position 3 remain, and Pa(0) makes 6 loaded.
    EXPECT_EQ(canon().Pa.loadedCount(), 6U);
    EXPECT_EQ(canon().Pa.highestIndex(), 5);
    expectEnd(canon().Linex, {58, 41}, {740, 41}, "Linex at the new muzzle");

    clickAxes();
    clickAxes();
    EXPECT_EQ(sceneDrawing(canon().Fond), afterChange) << "as if drawn there at once";
}

TEST_F(AimingScene, TheKeyWorksDuringAFlight)
{
    Toolbar1_ButtonClick(canon(), canon().Toolbar1.button(keys::kFeu));
    ASSERT_TRUE(canon().TimeB.Enabled);
    clickAxes();
    EXPECT_TRUE(canon().AxesShown);
    EXPECT_TRUE(canon().Linex.Visible);
}

// The pointers of the cannon and of the vector's tip.
const PointerShape kGripReady{MousePointer::Custom, Picture{PictureSet::Pointeur, 2}};
const PointerShape kGrip{MousePointer::Custom, Picture{PictureSet::Pointeur, 3}};

bool showsDefault(const PointerShape& pointer)
{
    return pointer.MousePointer == MousePointer::Default;
}

// Whether a press at (x, y) starts a drag. The coordinates are those of the handler called, large
// ones for the cannon and scene units for the vector.
struct PressCase {
    float x;
    float y;
    bool grabs;
};

TEST_F(AimingScene, CannonIsGrabbedOnlyStrictlyInsideItsCurrentBox)
{
    // The box of 0°: X 825..915, Y 855..1080.
    const PressCase cases[] = {
        {870, 960, true},  {825, 960, false},  {915, 960, false},  {826, 856, true},
        {870, 855, false}, {870, 1080, false}, {870, 1100, false}, {555, 600, false},
    };
    for (const PressCase& c : cases) {
        ICanon_MouseDown(canon(), c.x, c.y);
        EXPECT_EQ(canon().DraggingCannon, c.grabs) << c.x << ", " << c.y;
        ICanon_MouseUp(canon());
    }
    turnTo(9);
    ICanon_MouseDown(canon(), 870, 960);
    EXPECT_FALSE(canon().DraggingCannon) << "the box of 0° no longer counts at 45°";
    ICanon_MouseDown(canon(), 600, 600);
    EXPECT_TRUE(canon().DraggingCannon);
}

struct BandCase {
    float x;
    std::int16_t position;  // 10 where nothing changes
};

TEST_F(AimingScene, DragSetsThePositionOfTheBandUnderThePointer)
{
    // Bands are 45 wide and exclude their edges: from 1 on, position n covers 810 - 45n to 855 -
    // 45n, so 406 lies in 405 to 450 and gives 9. The X above 810 give 0, and an edge such as 765,
    // or an X of 0 or less, leaves the position alone.
    const BandCase cases[] = {
        {1000, 0}, {811, 0},  {810, 10}, {809, 1}, {766, 1},   {765, 10},
        {764, 2},  {400, 10}, {405, 10}, {406, 9}, {330, 11},  {46, 17},
        {45, 10},  {44, 18},  {20, 18},  {0, 10},  {-200, 10}, {5000, 0},
    };
    ICanon_MouseDown(canon(), 870, 960);
    ASSERT_TRUE(canon().DraggingCannon);
    for (const BandCase& c : cases) {
        // Each case starts again from position 10, which X = 400 gives, so that an X that changes
        // nothing shows as 10.
        ICanon_MouseMove(canon(), 400, 500);
        ASSERT_EQ(canon().AngleIndex, 10);
        ICanon_MouseMove(canon(), c.x, 500);
        EXPECT_EQ(canon().AngleIndex, c.position) << "X = " << c.x;
        EXPECT_DOUBLE_EQ(canon().launch.alpha, c.position * 5 * 3.14159 / 180) << "X = " << c.x;
    }
}

TEST_F(AimingScene, DragIgnoresVerticalTravel)
{
    // X stays in the band of position 10 while Y goes far both ways, since the angle follows X
    // alone.
    ICanon_MouseDown(canon(), 870, 960);
    for (const float y : {960.0F, 0.0F, -3000.0F, 1410.0F, 9000.0F}) {
        ICanon_MouseMove(canon(), 400, y);
        EXPECT_EQ(canon().AngleIndex, 10) << "Y = " << y;
    }
}

TEST_F(AimingScene, DragToFiftyFiveDegreesTurnsPanelAndVector)
{
    ICanon_MouseDown(canon(), 870, 960);
    ICanon_MouseMove(canon(), 330, 960);
    ICanon_MouseUp(canon());
    EXPECT_EQ(canon().AngleIndex, 11);
    EXPECT_EQ(canon().StatusBar1.panel(keys::kAngini).Text, "55");
    EXPECT_EQ(canon().launch.Vo, 50);
    EXPECT_DOUBLE_EQ(canon().Vox, std::cos(55 * 3.14159 / 180) * 50);
    EXPECT_DOUBLE_EQ(canon().Voz, std::sin(55 * 3.14159 / 180) * 50);
    EXPECT_FALSE(canon().DraggingCannon);
    ICanon_MouseMove(canon(), 100, 960);
    EXPECT_EQ(canon().AngleIndex, 11) << "the drag has ended";
}

TEST_F(AimingScene, DragRebuildsTheOverlayAtEachBandCrossed)
{
    clickAxes();
    ICanon_MouseDown(canon(), 870, 960);
    // These X give positions 1, 3, 5 and 18; the muzzle moves with the cannon, so it is read again
    // after each move.
    for (const float x : {790.0F, 700.0F, 600.0F, 20.0F}) {
        ICanon_MouseMove(canon(), x, 960);
        const ScenePoint m = muzzle();
        expectEnd(canon().Linez, m, {m.x, 415}, "Linez");
        expectEnd(canon().Vio, m, tip(), "Vio");
        EXPECT_TRUE(arcDotsInStep(canon()));
    }
    EXPECT_EQ(canon().ArcDotCount, 102);
}

TEST_F(AimingScene, CannonShowsTheOpenHandOverItsBoxAndThroughoutADrag)
{
    const PointerShape& pointer = canon().ICanon.Pointer;
    ICanon_MouseMove(canon(), 870, 960);
    EXPECT_EQ(pointer, kGripReady);
    ICanon_MouseMove(canon(), 100, 100);
    EXPECT_TRUE(showsDefault(pointer));

    ICanon_MouseMove(canon(), 870, 960);
    ICanon_MouseDown(canon(), 870, 960);
    // While the drag lasts the hand stays, however far the pointer goes; the release outside the
    // box then brings back the default.
    for (const float x : {600.0F, -500.0F, 3000.0F}) {
        ICanon_MouseMove(canon(), x, -800);
        EXPECT_EQ(pointer, kGripReady) << "X = " << x;
    }
    ICanon_MouseUp(canon());
    EXPECT_TRUE(showsDefault(pointer));
}

TEST_F(AimingScene, FlightBlocksTheCannonDragWhileTheReleaseStillEndsIt)
{
    ICanon_MouseMove(canon(), 870, 960);
    // The drag starts before the shot, so that the flight finds it open. Moves are then ignored,
    // but the release must still go through, or the drag would stay open after the button is up.
    ICanon_MouseDown(canon(), 870, 960);
    Toolbar1_ButtonClick(canon(), canon().Toolbar1.button(keys::kFeu));
    ASSERT_TRUE(canon().TimeB.Enabled);

    ICanon_MouseMove(canon(), 400, 960);
    EXPECT_EQ(canon().AngleIndex, 0);
    EXPECT_EQ(canon().ICanon.Pointer, kGripReady);
    ICanon_MouseMove(canon(), 0, 0);
    EXPECT_EQ(canon().ICanon.Pointer, kGripReady) << "not even the pointer changes";

    ICanon_MouseUp(canon());
    EXPECT_FALSE(canon().DraggingCannon);
    EXPECT_TRUE(showsDefault(canon().ICanon.Pointer));
    ICanon_MouseDown(canon(), 870, 960);
    EXPECT_FALSE(canon().DraggingCannon);
}

// The box reaches 4 to each side of the tip and leaves out its edges: 107, 115, 25 and 33 miss,
// 114.9 and 32.9 hit.
TEST_F(AimingScene, VectorIsGrabbedOnlyStrictlyInsideTheBoxRoundItsTip)
{
    // At load the tip stands at (111, 29).
    const PressCase cases[] = {
        {112, 31, true},  {115, 29, false},      {111, 33, false}, {107, 29, false},
        {111, 25, false}, {114.9F, 32.9F, true}, {61, 29, false},
    };
    for (const PressCase& c : cases) {
        Fond_MouseDown(canon(), c.x, c.y);
        EXPECT_EQ(canon().DraggingVector, c.grabs) << c.x << ", " << c.y;
        Fond_MouseUp(canon());
    }
}

struct StretchCase {
    std::int16_t position;
    float x;
    double vox;
    double vo;
    const char* panel;
};

TEST_F(AimingScene, VectorDragSetsTheSpeedFromTheHorizontalTravelWithinItsLimits)
{
    // Vox is the pointer's x less the muzzle's, with the length held between 30 and 200. At 0
    // degrees 141 - 61 gives 80, 80 - 61 = 19 is raised to 30 and 300 - 61 = 239 is cut to 200. At
    // 45 degrees 100 - 44 = 56 means a length of 79.2, and Vo takes the whole number 79.
    const StretchCase cases[] = {
        {0, 141, 80, 80, "80"},
        {0, 91, 30, 30, "30"},
        {0, 80, 30, 30, "30"},
        {0, 300, 200, 200, "200"},
        {9, 100, 56, 79, "79"},
        {18, 8, std::cos(90 * 3.14159 / 180) * 200, 200, "200"},
        // The limited length comes out at 29.999999999999996 at 10°.
        {2, 70, std::cos(10 * 3.14159 / 180) * 30, 30, "30"},
    };
    for (const StretchCase& c : cases) {
        FakeProgram fresh;
        fresh.start();
        Canon& scene = fresh.canon();
        scene.AngleIndex = c.position;
        ApplyAngle(scene);
        const ScenePoint t = tipPoint(scene);
        Fond_MouseDown(scene, static_cast<float>(t.x), static_cast<float>(t.z));
        ASSERT_TRUE(scene.DraggingVector) << c.position;
        // A height of 400 lies above the muzzle at the positions used, so the move is not refused;
        // the speed comes from x.
        Fond_MouseMove(scene, c.x, 400);
        EXPECT_NEAR(scene.Vox, c.vox, 1e-9) << c.position << ", X = " << c.x;
        // The tolerance grows with Voz because near 90 degrees the tangent is about 750000. At 0
        // degrees it is 0, so Voz has to match exactly.
        EXPECT_NEAR(scene.Voz, std::tan(scene.launch.alpha) * scene.Vox, 1e-6 * scene.Voz);
        EXPECT_EQ(scene.launch.Vo, c.vo) << c.position << ", X = " << c.x;
        EXPECT_EQ(scene.StatusBar1.panel(keys::kVitini).Text, c.panel);
        EXPECT_EQ(scene.StatusBar1.panel(keys::kAngini).Text, std::to_string(c.position * 5));
        EXPECT_EQ(scene.AngleIndex, c.position);
        expectEnd(scene.Vio, muzzlePoint(scene), tipPoint(scene), "Vio");
    }
}

TEST_F(AimingScene, VectorDragKeepsTheVectorForAPointerAtOrBelowOrLeftOfTheMuzzle)
{
    Fond_MouseDown(canon(), 111, 29.5F);
    // At the muzzle's height, below it, at its x, and left of it. The first would mean 141 - 61 =
    // 80 if x alone counted; half a unit higher, as tried after the loop, it does.
    for (const auto& [x, y] :
         {std::pair{141.0F, 29.0F}, {141.0F, 10.0F}, {61.0F, 200.0F}, {20.0F, 200.0F}}) {
        Fond_MouseMove(canon(), x, y);
        EXPECT_EQ(canon().Vox, 50) << x << ", " << y;
        EXPECT_EQ(canon().launch.Vo, 50);
        EXPECT_EQ(canon().Fond.Pointer, kGrip) << "the pointer stays the grip";
    }
    Fond_MouseMove(canon(), 141, 29.5F);
    EXPECT_EQ(canon().launch.Vo, 80);
}

TEST_F(AimingScene, VectorDragRefitsTheSpeedPanel)
{
    const StatusBar& bar = canon().StatusBar1;
    Fond_MouseDown(canon(), 111, 30);
    // 250 - 61 = 189, a third digit for which the panel has to be refitted.
    Fond_MouseMove(canon(), 250, 30);
    EXPECT_EQ(bar.panel(keys::kVitini).Text, "189");
    EXPECT_EQ(bar.panel(keys::kVitini).Width, bar.contentWidth(bar.panel(keys::kVitini)));
    EXPECT_FLOAT_EQ(bar.panel(1).Width + bar.panel(2).Width + bar.panel(3).Width +
                        bar.panel(4).Width + bar.panel(5).Width + bar.panel(6).Width,
                    canon().Fond.Left + canon().Fond.Width - 50);
}

TEST_F(AimingScene, VectorDraggedWithTheOverlayHiddenStaysAloneOnScreen)
{
    turnTo(6);
    const ScenePoint t = tip();
    Fond_MouseDown(canon(), static_cast<float>(t.x), static_cast<float>(t.z));
    Fond_MouseMove(canon(), 120, 200);
    Fond_MouseUp(canon());
    EXPECT_TRUE(canon().Vio.Visible && canon().LegVo.Visible && canon().vect.Visible);
    EXPECT_FALSE(canon().Linex.Visible || canon().Linez.Visible || canon().Legaxex.Visible);
    EXPECT_EQ(canon().Pa.loadedCount(), 1U);

    // A copy, not a reference, so that it keeps the ends from before the turn.
    const Line drawn = canon().Vio;
    turnTo(12);
    EXPECT_EQ(canon().Vio.X2, drawn.X2) << "later angles leave it where it is";
    EXPECT_TRUE(canon().Vio.Visible);

    // The first click shows the overlay, the second hides it and takes the dragged vector along
    // with it.
    clickAxes();
    clickAxes();
    EXPECT_FALSE(canon().Vio.Visible);
    EXPECT_TRUE(testing::visibleChildren(canon().Fond).size() == 2U);
}

TEST_F(AimingScene, TipShowsTheGripOverItsBoxAndThroughoutADrag)
{
    const PointerShape& pointer = canon().Fond.Pointer;
    Fond_MouseMove(canon(), 112, 31);
    EXPECT_EQ(pointer, kGrip);
    Fond_MouseMove(canon(), 115, 31);
    EXPECT_TRUE(showsDefault(pointer));

    Fond_MouseDown(canon(), 112, 31);
    // A pointer below the muzzle's height does not stretch the vector, yet the grip stays until
    // the release.
    Fond_MouseMove(canon(), 400, 10);
    EXPECT_EQ(pointer, kGrip);
    Fond_MouseUp(canon());
    EXPECT_TRUE(showsDefault(pointer));
    EXPECT_FALSE(canon().DraggingVector);
}

TEST_F(AimingScene, FlightBlocksTheVectorDragWhileTheReleaseStillEndsIt)
{
    // As with the cannon, the shot comes in the middle of a drag: x = 141 would have given 80, but
    // the speed stays 50 and the release still ends the drag.
    Fond_MouseMove(canon(), 112, 31);
    Fond_MouseDown(canon(), 112, 31);
    Toolbar1_ButtonClick(canon(), canon().Toolbar1.button(keys::kFeu));
    Fond_MouseMove(canon(), 141, 31);
    EXPECT_EQ(canon().launch.Vo, 50);
    Fond_MouseMove(canon(), 300, 300);
    EXPECT_EQ(canon().Fond.Pointer, kGrip) << "not even the pointer changes";

    Fond_MouseUp(canon());
    EXPECT_FALSE(canon().DraggingVector);
    EXPECT_TRUE(showsDefault(canon().Fond.Pointer));
    Fond_MouseDown(canon(), 112, 31);
    EXPECT_FALSE(canon().DraggingVector);
}

}  // namespace
}  // namespace pimo
