// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

#include "range/keys.h"
#include "scene_driver.h"

namespace pimo {
namespace {

using testing::SceneDriver;

std::vector<PrintedText> printedTexts(const PictureBox& box)
{
    // Returned by value, so callers may keep and index the list whatever is printed in the box
    // afterwards.
    return box.drawing().texts();
}

// The pieces of legend line `line` (from 1).
std::vector<PrintedText> lineOf(const Canon& canon, int line)
{
    // Both iterators below must come from one vector, so the copy is held in a named local.
    const std::vector<PrintedText> texts = printedTexts(canon.Legende);
    const auto first = texts.begin() + 12 * (line - 1);
    return {first, first + 12};
}

// One printed piece. The colour and the last Font member are the same for the whole line, so the
// loop supplies them.
struct ExpectedPiece {
    const char* text;
    const char* font;
    float size;
    float x;
    float y;
};

// Checks the absolute layout of a first line. The y values set the exponents at 140, above the
// words at 160, and the index "b" at 220, below them.
TEST(LegendLine, PrintsTwelvePiecesAtTheirStepsInTheShotsColour)
{
    SceneDriver scene;
    scene.traceShots({50});
    const Canon& canon = scene.canon();

    // Vo 50 m/s, 45 degrees, g 9.81, mb 1 kg; the swatch's corner at (100, 250).
    const ExpectedPiece expected[] = {
        {": Vo = 50 m.s", "MS Sans Serif", 10, 300, 160},
        {"-1", "MS Sans Serif", 8, 1600, 140},
        {";", "MS Sans Serif", 10, 1800, 180},
        {"a", "symbol", 12, 1950, 130},
        {" = 45°", "MS Sans Serif", 10, 2100, 160},
        {";", "MS Sans Serif", 10, 2700, 180},
        {"g = 9.81 m.s", "MS Sans Serif", 10, 2850, 160},
        {"-2", "MS Sans Serif", 8, 4070, 140},
        {";", "MS Sans Serif", 10, 4270, 180},
        {"m", "MS Sans Serif", 10, 4420, 160},
        {"b", "MS Sans Serif", 8, 4620, 220},
        {" = 1000 g", "MS Sans Serif", 10, 4770, 160},
    };
    const std::vector<PrintedText> pieces = printedTexts(canon.Legende);
    // Must stop the test on a mismatch, since the loop indexes both lists. It reads the whole box,
    // so an extra piece fails here too.
    ASSERT_EQ(pieces.size(), std::size(expected));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE("piece " + std::to_string(i + 1));
        EXPECT_EQ(pieces[i].text, expected[i].text);
        EXPECT_EQ(pieces[i].font, (Font{expected[i].font, expected[i].size, true}));
        EXPECT_EQ(pieces[i].x, expected[i].x);
        EXPECT_EQ(pieces[i].y, expected[i].y);
        EXPECT_EQ(pieces[i].color, paletteColor(0));
    }
    // The pieces switch between sizes 8, 10 and 12 and to the symbol font, so the box has to end
    // back on the font of its first piece.
    EXPECT_EQ(canon.Legende.Font, (Font{"MS Sans Serif", 10, true})) << "the next line's font";

    const Shape& swatch = canon.bouletlegend[1];
    EXPECT_TRUE(swatch.Visible);
    EXPECT_EQ(swatch.Kind, ShapeKind::Circle);
    EXPECT_EQ(swatch.Left, 100);
    EXPECT_EQ(swatch.Top, 250);
    EXPECT_EQ(swatch.Width, 105);
    EXPECT_EQ(swatch.FillColor, paletteColor(0));
    EXPECT_EQ(swatch.BorderColor, paletteColor(0));
}

struct StepCase {
    double speed;
    // Counts steps of five degrees: 9 stands for 45 degrees, 17 for 85.
    std::int16_t angleIndex;
    float speedStep;  // from piece 1 to piece 2
    float angleStep;  // from piece 5 to piece 6
};

// The cases sit on both sides of each change of width: 95 m/s takes a step of 1300 and 100 m/s one
// of 1430; 5 degrees takes 480 and 10 degrees 600.
TEST(LegendLine, LeavesRoomForThreeDigitSpeedsAndTwoDigitAngles)
{
    const StepCase cases[] = {
        {95, 9, 1300, 600}, {100, 9, 1430, 600}, {200, 17, 1430, 600},
        {50, 1, 1300, 480}, {50, 2, 1300, 600},
    };
    for (const StepCase& c : cases) {
        SceneDriver scene;
        scene.click(keys::kTrace);
        scene.fireAndLand(c.speed, c.angleIndex);
        const std::vector<PrintedText> pieces = lineOf(scene.canon(), 1);
        // Compares distances between neighbouring pieces, so the check doesn't depend on where the
        // line begins.
        EXPECT_EQ(pieces[1].x - pieces[0].x, c.speedStep) << c.speed << " m/s";
        EXPECT_EQ(pieces[5].x - pieces[4].x, c.angleStep) << c.angleIndex * 5 << " degrees";
    }
}

struct NumberCase {
    const char* separator;
    double speed;
    double mass;
    const char* speedPiece;
    const char* gravityPiece;
    const char* massPiece;
};

// 32.25 and 32.75 are exact in binary, hence true ties: they round to the even digits 32.2 and
// 32.8. 40.04 rounds to 40.0 and loses its decimal. The mass goes in as kilograms and comes out as
// grams, 0.55 giving 550.
TEST(LegendLine, WritesTheNumbersInTheLocalesFormat)
{
    const NumberCase cases[] = {
        {".", 32.25, 0.55, ": Vo = 32.2 m.s", "g = 9.81 m.s", " = 550 g"},
        {",", 32.75, 5, ": Vo = 32,8 m.s", "g = 9,81 m.s", " = 5000 g"},
        {",", 40.04, 0.5, ": Vo = 40 m.s", "g = 9,81 m.s", " = 500 g"},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.speedPiece);
        SceneDriver scene;
        // Set before the shot, so that the separator is in place when the line is printed.
        scene.program.locale = testing::FakeLocale(c.separator);
        scene.click(keys::kTrace);
        scene.fireAndLand(c.speed, 11, c.mass);
        const std::vector<PrintedText> pieces = lineOf(scene.canon(), 1);
        EXPECT_EQ(pieces[0].text, c.speedPiece) << "one decimal, halves to even";
        EXPECT_EQ(pieces[4].text, " = 55°");
        EXPECT_EQ(pieces[6].text, c.gravityPiece);
        EXPECT_EQ(pieces[11].text, c.massPiece);
    }
}

TEST(LegendLine, ShowsTheShotAsRecordedThoughTheDialogsChangedItInFlight)
{
    SceneDriver scene;
    Canon& canon = scene.canon();
    scene.click(keys::kTrace);
    canon.launch.Vo = 60;
    scene.aim(9);
    scene.click(keys::kFeu);
    // One tick puts the ball in flight before the launch values change.
    scene.tick();
    // Chosen to show up if the line read the current values: 150 m/s would take the wider step of
    // 1430, and 2 kg would print 2000 g.
    canon.launch.Vo = 150;
    canon.launch.mb = 2;
    scene.land();
    const std::vector<PrintedText> pieces = lineOf(canon, 1);
    EXPECT_EQ(pieces[0].text, ": Vo = 60 m.s");
    EXPECT_EQ(pieces[1].x - pieces[0].x, 1300) << "the step of the recorded speed";
    EXPECT_EQ(pieces[11].text, " = 1000 g");
}

TEST(LegendLine, PrintsEachShotsOwnGravityField)
{
    SceneDriver scene;
    Canon& canon = scene.canon();
    scene.click(keys::kTrace);
    scene.fireAndLand(30, 9);
    canon.launch.g = 1.62F;
    scene.fireAndLand(30, 9);
    // Read after the second shot, so it also shows that the new field leaves the line already
    // printed alone.
    EXPECT_EQ(lineOf(canon, 1)[6].text, "g = 9.81 m.s");
    EXPECT_EQ(lineOf(canon, 2)[6].text, "g = 1.62 m.s");
}

TEST(Legend, GrowsTheCanvasAndShowsEachNewLineScrolledIntoPlace)
{
    SceneDriver scene;
    const Canon& canon = scene.canon();
    const float startHeight = canon.Legende.Height;
    // Each new line adds 500 more than the one before: 500, 1000, 1500, 2000. For n lines the sum
    // is 250·n·(n − 1), so 5 lines give 5000.
    const float growth[] = {0, 500, 1500, 3000, 5000};
    for (int lines = 1; lines <= 5; ++lines) {
        scene.traceShots({40.0 + 10 * lines});
        SCOPED_TRACE(std::to_string(lines) + " lines");
        EXPECT_EQ(canon.LegendLines, lines);
        EXPECT_EQ(canon.Legende.Height, startHeight + growth[lines - 1]);
        EXPECT_EQ(canon.VScrolleg.Value(), 10) << "the bar stood at 10 already";
        // The canvas moves up 500 for each line after the first, which cancels the 500 by which
        // each line is printed lower.
        EXPECT_EQ(canon.Legende.Top, -500.0F * static_cast<float>(lines - 1))
            << "the newest line where the first one stood";
        EXPECT_EQ(canon.bouletlegend[static_cast<std::int16_t>(lines)].Top,
                  250.0F + 500.0F * static_cast<float>(lines - 1));
        EXPECT_EQ(lineOf(canon, lines)[0].y, 160.0F + 500.0F * static_cast<float>(lines - 1));
    }
}

struct ScrollCase {
    int lines;
    std::int16_t value;
    float top;
};

// The expected top is −50 · value · (lines − 1): 5 lines at 5 give −1000, 2 lines at 3 give −150.
// A single line stays at 0 for any value of the bar.
TEST(Legend, ScrollsTheCanvasByTheBarsValue)
{
    const ScrollCase cases[] = {
        {1, 0, 0},     {1, 5, 0},     {1, 10, 0},   {2, 0, 0},      {2, 3, -150},
        {2, 10, -500}, {5, 5, -1000}, {5, 1, -200}, {5, 10, -2000},
    };
    for (const ScrollCase& c : cases) {
        SceneDriver scene;
        for (int line = 1; line <= c.lines; ++line) {
            scene.traceShots({40.0 + 10 * line});
        }
        Canon& canon = scene.canon();
        // Moves the bar elsewhere first, so that the next call is a real change even for 10, where
        // the bar already stands.
        canon.VScrolleg.SetValue(static_cast<std::int16_t>(c.value == 0 ? 1 : 0));
        canon.VScrolleg.SetValue(c.value);
        EXPECT_EQ(canon.Legende.Top, c.top) << c.lines << " lines at " << c.value;
    }
}

TEST(CondiniKey, HidesAndShowsTheLegendWithItsPlaceInTheToolbar)
{
    SceneDriver scene;
    const Canon& canon = scene.canon();
    // Taken before any shot, as the reference for the gap that opens and closes to the left of
    // this button.
    const float quitterAtStart = canon.Toolbar1.buttonLeft(15);
    EXPECT_FALSE(scene.button(keys::kCondini).Enabled) << "no legend yet";
    scene.traceShots({50});
    EXPECT_TRUE(canon.FLegende.Visible);
    EXPECT_TRUE(scene.button(keys::kPlacelegende).Visible);
    EXPECT_EQ(scene.button(keys::kCondini).Value, 1);
    EXPECT_EQ(canon.Toolbar1.buttonLeft(15), quitterAtStart + 6250) << "the gap opens";

    scene.click(keys::kCondini);
    EXPECT_FALSE(canon.FLegende.Visible);
    EXPECT_FALSE(scene.button(keys::kPlacelegende).Visible);
    EXPECT_EQ(scene.button(keys::kCondini).Value, 0);
    EXPECT_EQ(canon.Toolbar1.buttonLeft(15), quitterAtStart) << "and closes";
    EXPECT_EQ(scene.button(keys::kTrace).Value, 1);

    // Fires with the legend hidden, then brings it back in flight; the landing must still add the
    // second line.
    scene.canon().launch.Vo = 60;
    scene.click(keys::kFeu);
    scene.click(keys::kCondini);
    EXPECT_TRUE(canon.FLegende.Visible) << "also while a ball flies";
    EXPECT_EQ(scene.button(keys::kCondini).Value, 1);
    scene.land();
    EXPECT_EQ(canon.LegendLines, 2);
}

TEST(CondiniKey, KeepsTheGraphsPressedBesideTheLegend)
{
    SceneDriver scene;
    Canon& canon = scene.canon();
    scene.traceShots({50});
    // The toolbar as graph mode leaves it.
    canon.Graphefond.Visible = true;
    // Graph mode is set up by hand: only the three keys named here stay enabled, and the graph key
    // is then pressed.
    for (Button& button : canon.Toolbar1.Buttons) {
        button.Enabled = button.Key == keys::kGraphes || button.Key == keys::kCondini ||
                         button.Key == keys::kQuitter;
    }
    scene.button(keys::kGraphes).Value = 1;

    scene.click(keys::kCondini);
    EXPECT_FALSE(canon.FLegende.Visible);
    // Checked after hiding and after showing, since either could release the graph key.
    EXPECT_EQ(scene.button(keys::kGraphes).Value, 1);
    scene.click(keys::kCondini);
    EXPECT_TRUE(canon.FLegende.Visible);
    EXPECT_EQ(scene.button(keys::kGraphes).Value, 1);
}

}  // namespace
}  // namespace pimo
