#include <cmath>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "aiming/angle.h"
#include "aiming/overlay.h"
#include "children.h"
#include "fake_ports.h"
#include "range/toolbar_click.h"

namespace pimo {
namespace {

using testing::FakeProgram;

struct ScenePoint {
    double x;
    double z;
};

class AimingScene : public ::testing::Test {
protected:
    AimingScene() { program.start(); }

    Canon& canon() { return program.canon(); }
    void clickAxes() { Toolbar1_ButtonClick(canon(), canon().Toolbar1.button("Axes")); }
    void turnTo(std::int16_t position)
    {
        canon().AngleIndex = position;
        ApplyAngle(canon());
    }
    ScenePoint muzzle()
    {
        const auto position = static_cast<std::size_t>(canon().AngleIndex);
        return {canon().MuzzleX[position], canon().MuzzleZ[position]};
    }
    ScenePoint tip() { return {muzzle().x + canon().Vox, muzzle().z + canon().Voz}; }

    FakeProgram program;
};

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
    EXPECT_DOUBLE_EQ(canon().alpha, 55 * 3.14159 / 180);
    EXPECT_EQ(canon().ICanon.Picture, (Picture{PictureSet::Canons, 12}));
    EXPECT_EQ(canon().StatusBar1.panel("angini").Text, "55");
    EXPECT_EQ(canon().Vo, 50);
    EXPECT_DOUBLE_EQ(canon().Vox, std::cos(canon().alpha) * 50);
    EXPECT_DOUBLE_EQ(canon().Voz, std::sin(canon().alpha) * 50);
    EXPECT_FALSE(canon().Vio.Visible) << "nothing drawn with the overlay hidden";
    EXPECT_EQ(canon().Pa.loadedCount(), 1U);
}

TEST_F(AimingScene, ApplyAngleShowsEveryPositionAsWholeDegreesAndRefitsThePanels)
{
    const StatusBar& bar = canon().StatusBar1;
    for (std::int16_t position = 0; position <= 18; ++position) {
        turnTo(position);
        EXPECT_EQ(bar.panel("angini").Text, std::to_string(position * 5)) << position;
        EXPECT_EQ(bar.panel("angini").Width, bar.contentWidth(bar.panel("angini")));
        float widths = 0;
        for (const Panel& panel : bar.Panels) {
            widths += panel.Width;
        }
        EXPECT_FLOAT_EQ(widths, canon().Fond.Left + canon().Fond.Width - 50) << position;
    }
}

TEST_F(AimingScene, ApplyAngleWritesTheAngleWithTheLocalesSeparator)
{
    FakeProgram french(800, 600, ",");
    french.start();
    french.canon().AngleIndex = 9;
    ApplyAngle(french.canon());
    EXPECT_EQ(french.canon().StatusBar1.panel("angini").Text, "45");
}

TEST_F(AimingScene, OverlayAtZeroDegreesHasAxesAHorizontalVectorAndNoArc)
{
    clickAxes();
    EXPECT_TRUE(canon().AxesShown);
    EXPECT_EQ(canon().Toolbar1.button("Axes").Value, 1);
    const Canon& c = canon();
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
    EXPECT_NEAR(t.x, 79.36, 0.01);
    EXPECT_NEAR(t.z, 92.36, 0.01);
    expectEnd(c.Vio, {44, 57}, t, "Vio");
    expectEnd(c.fdvo, t, {t.x, t.z - 4}, "fdvo", 1e-3);
    expectEnd(c.fgvo, t, {t.x - 4, t.z}, "fgvo", 1e-3);
    EXPECT_FLOAT_EQ(c.LegVo.Left, c.fdvo.X2 + 3);
    EXPECT_FLOAT_EQ(c.LegVo.Top, c.fdvo.Y2 - 3);

    ASSERT_EQ(c.ArcDotCount, 31);
    EXPECT_TRUE(c.Legalpha.Visible);
    EXPECT_FLOAT_EQ(c.Legalpha.Left, c.Pa[15].Left + 10);
    EXPECT_FLOAT_EQ(c.Legalpha.Top, c.Pa[15].Top + 10);
}

TEST_F(AimingScene, OverlayAtNinetyDegreesPointsTheArrowUpAndClosesTheArc)
{
    turnTo(18);
    clickAxes();
    const Canon& c = canon();
    const ScenePoint t = tip();
    const double barb = 2 * std::sqrt(2.0);
    expectEnd(c.fdvo, t, {t.x + barb, t.z - barb}, "fdvo", 1e-3);
    expectEnd(c.fgvo, t, {t.x - barb, t.z - barb}, "fgvo", 1e-3);

    ASSERT_EQ(c.ArcDotCount, 102);
    EXPECT_NEAR(c.Pa[102].Left, muzzle().x - 0.1, 1e-4);
    EXPECT_NEAR(c.Pa[102].Top, muzzle().z + std::sqrt(400 - 0.01), 1e-4);
}

TEST_F(AimingScene, OverlayAtFiveDegreesPassesTheVectorWithItsSecondDot)
{
    turnTo(1);
    clickAxes();
    const Canon& c = canon();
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
    Shape& ball = canon().boulet[0];
    ball.Visible = true;
    canon().Fond.BringToFront(ball);
    turnTo(4);
    clickAxes();
    const std::vector<Child> shown = testing::visibleChildren(canon().Fond);
    ASSERT_GE(shown.size(), 8U);
    for (std::size_t i = shown.size() - 8; i < shown.size(); ++i) {
        ASSERT_TRUE(std::holds_alternative<Shape*>(shown[i])) << i;
        EXPECT_EQ(std::get<Shape*>(shown[i])->FillColor, colors::kRed) << i;
    }
}

TEST_F(AimingScene, SwitchingTheOverlayOffAndOnGivesTheSameDrawing)
{
    turnTo(7);
    const std::string bare = sceneDrawing(canon().Fond);
    clickAxes();
    const std::string first = sceneDrawing(canon().Fond);

    clickAxes();
    EXPECT_FALSE(canon().AxesShown);
    EXPECT_EQ(canon().Toolbar1.button("Axes").Value, 0);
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
    EXPECT_EQ(canon().Pa.loadedCount(), 6U);
    EXPECT_EQ(canon().Pa.highestIndex(), 5);
    expectEnd(canon().Linex, {58, 41}, {740, 41}, "Linex at the new muzzle");

    clickAxes();
    clickAxes();
    EXPECT_EQ(sceneDrawing(canon().Fond), afterChange) << "as if drawn there at once";
}

TEST_F(AimingScene, TheKeyWorksDuringAFlight)
{
    Toolbar1_ButtonClick(canon(), canon().Toolbar1.button("Feu"));
    ASSERT_TRUE(canon().TimeB.Enabled);
    clickAxes();
    EXPECT_TRUE(canon().AxesShown);
    EXPECT_TRUE(canon().Linex.Visible);
}

}  // namespace
}  // namespace pimo
