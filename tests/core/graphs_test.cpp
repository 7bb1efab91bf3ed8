// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/graphs.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "crowded_plots.h"
#include "fake_ports.h"
#include "range/air_motion.h"
#include "range/launches.h"
#include "range/trajectory.h"
#include "recorded_shots.h"
#include "results/graph_steps.h"
#include "results/shot_table.h"
#include "ui/number_text.h"

namespace pimo {
namespace {

using testing::ShotToRecord;

// A loaded scene whose record holds the given shots, plotted.
struct Plotted {
    // The defaults give an 800 by 600 screen and a decimal point, so a test names just what it
    // varies: `Plotted plot({{30, 45}}, ",")` changes the separator alone.
    explicit Plotted(const std::vector<ShotToRecord>& shots, std::string separator = ".",
                     int screenWidth = 800, int screenHeight = 600)
        : program(screenWidth, screenHeight, std::move(separator))
    {
        // The order matters: the program is started, its record is then filled, and DrawGraphs
        // comes last because the scale, ticks and curves all depend on the recorded shots.
        program.start();
        testing::recordShots(canon(), shots);
        DrawGraphs(canon());
    }

    Canon& canon() { return program.canon(); }
    // Read-only on purpose: tests inspect the picture through this, and change the scene through
    // canon() instead.
    const PictureBox& graph() { return canon().graph; }
    [[nodiscard]] float width() { return graph().ScaleWidth; }
    // ScaleHeight is negative because z grows upward while the picture's rows run downward, so the
    // sign is turned to give a positive height in metres.
    [[nodiscard]] float height() { return -graph().ScaleHeight; }

    testing::FakeProgram program;
};

// The reference points into the box's own drawing, so it is good only while that box lives and is
// not redrawn; callers that keep the texts for longer take a copy.
const std::vector<DrawnLine>& linesOf(const PictureBox& box)
{
    return box.drawing().lines();
}

const std::vector<PrintedText>& textsOf(const PictureBox& box)
{
    return box.drawing().texts();
}

// The printed tick values: the numbers, which start with the blank of their sign.
std::vector<std::string> tickNumbers(const PictureBox& box)
{
    std::vector<std::string> numbers;
    for (const PrintedText& text : textsOf(box)) {
        // The leading blank is the sole mark that tells a tick number from the captions of the
        // table, such as "portée". A caption that began with a blank would be counted as a tick
        // number here and in the table tests below.
        if (text.text.starts_with(' ')) {
            numbers.push_back(text.text);
        }
    }
    return numbers;
}

enum class Axis : std::uint8_t { X, Z };

// Where the ticks of an axis stand: x ticks rise from the bottom edge, z ticks
// reach in from the left edge, all in the fore colour; `length` picks the
// numbered or the small ones.
std::vector<double> ticks(const PictureBox& box, Axis axis, double length)
{
    std::vector<double> at;
    for (const DrawnLine& line : linesOf(box)) {
        const bool x = axis == Axis::X;
        // The comparisons with 0 and between the two ends are exact, so a tick has to start on the
        // axis itself and run straight along the other one. A curve segment fails this because it
        // advances in both directions.
        const bool standsOnAxis =
            x ? line.x1 == line.x2 && line.y1 == 0 : line.y1 == line.y2 && line.x1 == 0;
        const double reach = x ? line.y2 : line.x2;
        // The first shot's curve is black too, so colour alone would not pick out the ticks. The
        // length tolerance is relative, a millionth: at a height of 24 m the numbered ticks reach
        // 0.30 m and the small ones 0.18 m, far enough apart never to be confused, while
        // single-precision rounding still passes.
        if (standsOnAxis && line.color == colors::kBlack &&
            std::abs(reach - length) < 1e-6 * length) {
            at.push_back(x ? line.x1 : line.y1);
        }
    }
    return at;
}

std::vector<double> xTicks(const PictureBox& box, double length)
{
    return ticks(box, Axis::X, length);
}

std::vector<double> zTicks(const PictureBox& box, double length)
{
    return ticks(box, Axis::Z, length);
}

// Counting starts at 1 because no tick is expected at the origin: multiples(20, 5) gives 20, 40,
// 60, 80, 100. Each value is a product rather than a running sum, so no rounding error builds up
// along the list.
std::vector<double> multiples(double step, int count)
{
    std::vector<double> values;
    for (int i = 1; i <= count; ++i) {
        values.push_back(step * i);
    }
    return values;
}

void expectNear(const std::vector<double>& actual, const std::vector<double>& expected,
                const char* what)
{
    // A fatal assertion in a helper leaves just the helper. That is enough to keep the loop below
    // from indexing past the shorter list, and the calling test goes on with its next axis.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        // The tolerance is a ten-thousandth of the expected value, 0.01 at 100, so expected values
        // have to be positive; a zero would demand an exact match.
        EXPECT_NEAR(actual[i], expected[i], 1e-4 * expected[i]) << what << " " << i;
    }
}

// The curve segments, shot by shot: the curve lines come after the ticks, and
// each curve starts at the origin.
std::vector<std::vector<DrawnLine>> curvesOf(const PictureBox& box)
{
    std::vector<std::vector<DrawnLine>> curves;
    for (const DrawnLine& line : linesOf(box)) {
        // Ticks cannot open a curve by mistake: an x tick has x1 above 0, a z tick has y1 above 0,
        // and a line along either axis leaves x2 or y2 at 0. Lines before the first such segment
        // are dropped, and later ones join the curve opened last, so the result depends on each
        // curve being drawn whole before the next.
        if (line.x1 == 0 && line.y1 == 0 && line.x2 > 0 && line.y2 != 0) {
            curves.emplace_back();
        }
        if (!curves.empty()) {
            curves.back().push_back(line);
        }
    }
    return curves;
}

TEST(DrawGraphs, PlotsA45DegreeShotAt30MetresPerSecondOnItsTickTables)
{
    Plotted plot({{30, 45}});
    const Canon& canon = plot.canon();
    EXPECT_TRUE(canon.Graphefond.Visible);
    EXPECT_NEAR(canon.shots[0].Range, 91.74, 0.005);
    EXPECT_NEAR(canon.shots[0].Height, 22.94, 0.005);
    // The plot leaves a tenth of the range free at the right and a twentieth of the height at the
    // top: 91.74 m becomes about 100.9 m wide and 22.94 m becomes about 24.1 m high.
    EXPECT_EQ(plot.width(), static_cast<float>(canon.shots[0].Range + canon.shots[0].Range / 10));
    EXPECT_EQ(plot.height(),
              static_cast<float>(canon.shots[0].Height + canon.shots[0].Height / 20));
    EXPECT_EQ(plot.graph().ScaleLeft, 0);
    EXPECT_EQ(plot.graph().ScaleTop + plot.graph().ScaleHeight, 0) << "z grows upward from 0";

    const double w = plot.width();
    const double h = plot.height();
    // A width of 100.9 m lies between the limits 50 and 125, which gives steps of 20 and 5, hence
    // 5 numbered and 20 small ticks. A height of 24.1 m lies between 20 and 40, which gives steps
    // of 10 and 2, hence 2 and 12. Tick lengths are taken from the other dimension: x ticks from
    // the height, z ticks from the width.
    expectNear(xTicks(plot.graph(), h / 80), multiples(20, 5), "numbered x");
    expectNear(xTicks(plot.graph(), h / 130), multiples(5, 20), "small x");
    expectNear(zTicks(plot.graph(), w / 150), multiples(10, 2), "numbered z");
    expectNear(zTicks(plot.graph(), w / 300), multiples(2, 12), "small z");
    // The expected list also fixes the printing order, all x numbers before the z numbers, which
    // other tests rely on when they pick texts by position.
    EXPECT_EQ(tickNumbers(plot.graph()),
              (std::vector<std::string>{" 20 ", " 40 ", " 60 ", " 80 ", " 100 ", " 10 ", " 20 "}));
}

TEST(DrawGraphs, PlotsEachShotInItsOwnGravityField)
{
    // The third value of a shot is its own gravity. Range goes as 1/g, so 91.74 m times 9.81/1.62
    // is about 555.6 m, and the height grows by the same factor.
    Plotted plot({{30, 45, 9.81F}, {30, 45, 1.62F}});
    const Canon& canon = plot.canon();
    EXPECT_NEAR(canon.shots[0].Range, 91.74, 0.005);
    EXPECT_NEAR(canon.shots[1].Range, 555.6, 0.05) << "the same shot on the Moon";
    EXPECT_NEAR(canon.shots[1].Height, 138.9, 0.05);
    // One scale serves both shots, and the farther one sets it: 555.6 m times 1.1 is about 611 m.
    EXPECT_EQ(plot.width(), static_cast<float>(canon.shots[1].Range * 1.1));
}

TEST(DrawGraphs, PrintsEachTickNumberBesideItsTick)
{
    Plotted plot({{30, 45}});
    const double w = plot.width();
    const double h = plot.height();
    const std::vector<PrintedText> texts = textsOf(plot.graph());
    // Guards the fixed indices below: texts 0 to 4 are the x numbers 20 to 100, and 5 and 6 are
    // the z numbers 10 and 20.
    ASSERT_GE(texts.size(), 7U);
    // A text's position is its top left corner. The x number starts a little left of its tick and
    // its top lies h/35 above the tick's end, so the digits hang down towards it; the z number
    // starts just inside its tick's end, with its top h/85 above the tick.
    EXPECT_FLOAT_EQ(texts[0].x, static_cast<float>(20 - w / 120));
    EXPECT_FLOAT_EQ(texts[0].y, static_cast<float>(h / 80 + h / 35));
    EXPECT_FLOAT_EQ(texts[5].x, static_cast<float>(w / 150 - w / 235));
    EXPECT_FLOAT_EQ(texts[5].y, static_cast<float>(10 + h / 85));
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(texts[i].color, colors::kBlack);
        EXPECT_EQ(texts[i].font, plot.graph().Font);
    }
}

TEST(DrawGraphs, NumbersTheWidestPlotEveryThousandMetres)
{
    Plotted plot({{200, 45}});
    EXPECT_NEAR(plot.canon().shots[0].Range, 4077.5, 0.5);
    // Makes sure the plot really lies above the 2500 m limit, where the steps become 1000 and 200.
    // The width is 4077.5 times 1.1, about 4485 m, so 4 numbered and 22 small ticks fit.
    EXPECT_GT(plot.width(), 2500);
    expectNear(xTicks(plot.graph(), plot.height() / 80), multiples(1000, 4), "numbered x");
    expectNear(xTicks(plot.graph(), plot.height() / 130), multiples(200, 22), "small x");
}

// Under the Moon's field the same shot flies six times as far and as high.
TEST(DrawGraphs, PlotsAShotInTheMoonsFieldOnItsOwnScale)
{
    testing::FakeProgram program;
    program.start();
    Canon& canon = program.canon();
    // Set before recording, because these shots carry no gravity of their own and the expected
    // ranges show that they take the scene's.
    canon.launch.g = 1.62F;
    testing::recordShots(canon, {{30, 45}});
    DrawGraphs(canon);
    EXPECT_NEAR(canon.shots[0].Range, 555.56, 0.01);
    EXPECT_NEAR(canon.shots[0].Height, 138.89, 0.01);
    const float w = canon.graph.ScaleWidth;
    const float h = -canon.graph.ScaleHeight;
    // The plot is about 611 m by 146 m. Steps of 200 and 50 give 3 and 12 ticks across, and a step
    // of 50 gives 2 numbers up the side.
    expectNear(xTicks(canon.graph, h / 80), multiples(200, 3), "numbered x");
    expectNear(xTicks(canon.graph, h / 130), multiples(50, 12), "small x");
    expectNear(zTicks(canon.graph, w / 150), multiples(50, 2), "numbered z");
    EXPECT_EQ(tickNumbers(canon.graph),
              (std::vector<std::string>{" 200 ", " 400 ", " 600 ", " 50 ", " 100 "}));
}

TEST(DrawGraphs, ShotsAt30And60DegreesShareTheWidthAndTheSteeperOneSetsTheHeight)
{
    Plotted both({{50, 30}, {50, 60}});
    Plotted flat({{50, 30}});
    Plotted steep({{50, 60}});
    // Both angles have the same sine when doubled, so the ranges agree in theory; they are
    // computed from different angles, hence a tolerance instead of equality.
    EXPECT_NEAR(both.canon().shots[0].Range, both.canon().shots[1].Range, 1e-3);
    EXPECT_NEAR(both.width(), flat.width(), 1e-3);
    EXPECT_NEAR(both.width(), steep.width(), 1e-3);
    // Tick lengths follow the height, so each plot is searched with its own. The positions must
    // still match exactly, since both widths fall in the same band and use the same step.
    EXPECT_EQ(xTicks(both.graph(), both.height() / 80), xTicks(steep.graph(), steep.height() / 80));
    EXPECT_EQ(both.height(), steep.height());
    // Height goes with the square of the sine, 0.75 at 60 degrees against 0.25 at 30, so the true
    // ratio is 3; 2.9 leaves room for rounding.
    EXPECT_GT(both.height(), flat.height() * 2.9);
}

TEST(DrawGraphs, ASteepShotAt85DegreesGetsSteps5And20)
{
    Plotted plot({{30, 85}});
    EXPECT_NEAR(plot.canon().shots[0].Range, 15.9, 0.05);
    EXPECT_NEAR(plot.canon().shots[0].Height, 45.5, 0.05);
    EXPECT_NEAR(plot.width(), 17.5, 0.05);
    EXPECT_NEAR(plot.height(), 47.8, 0.05);
    // 17.5 m of width lies between 12.5 and 25, so numbers stand at 5, 10 and 15; 47.8 m of height
    // lies between 40 and 100, so they stand at 20 and 40.
    expectNear(xTicks(plot.graph(), plot.height() / 80), multiples(5, 3), "numbered x");
    expectNear(zTicks(plot.graph(), plot.width() / 150), multiples(20, 2), "numbered z");
}

struct TickTextCase {
    const char* separator;
    double vo;
    double degrees;
    // The numbers expected up the z axis, from the bottom up, in the printed form with a blank on
    // both sides.
    std::vector<std::string> zNumbers;
};

// Sums of the step print as the multiples they stand for: 0.1 + 0.1 + 0.1 as
// 0.3, 0.2 + 0.2 + 0.2 as 0.6.
TEST(DrawGraphs, PrintsTickValuesRoundedWithTheLocalesSeparator)
{
    // The angles are flat to get plots low enough for fractional steps. 30 m/s at 5 degrees rises
    // 0.35 m, a plot of 0.37 m and a step of 0.1; 40 m/s gives 0.65 m and a step of 0.2; 30 m/s at
    // 10 degrees gives 1.45 m and a step of 0.5, whose second multiple prints as 1 with no
    // decimals.
    const TickTextCase cases[] = {
        {".", 30, 5, {" 0.1 ", " 0.2 ", " 0.3 "}}, {",", 30, 5, {" 0,1 ", " 0,2 ", " 0,3 "}},
        {".", 40, 5, {" 0.2 ", " 0.4 ", " 0.6 "}}, {",", 40, 5, {" 0,2 ", " 0,4 ", " 0,6 "}},
        {",", 30, 10, {" 0,5 ", " 1 "}},
    };
    for (const TickTextCase& c : cases) {
        Plotted plot({{c.vo, c.degrees}}, c.separator);
        std::vector<std::string> numbers = tickNumbers(plot.graph());
        ASSERT_GE(numbers.size(), c.zNumbers.size());
        // The z numbers are printed after the x numbers, so cutting the list down to its tail
        // leaves the z axis. The assertion above keeps the iterator arithmetic inside the list.
        numbers.erase(numbers.begin(),
                      numbers.end() - static_cast<std::ptrdiff_t>(c.zNumbers.size()));
        EXPECT_EQ(numbers, c.zNumbers) << c.vo << " m/s at " << c.degrees << " degrees";
    }
}

TEST(DrawGraphCurves, DrawsEachShotFromTheOriginInHalfMetreStepsInItsColour)
{
    // The farthest shot, 45 m/s at 40 degrees, reaches about 203 m, so the plot is some 224 m
    // wide, narrow enough for curves to be drawn in plain half-metre steps.
    Plotted plot({{30, 45}, {40, 20}, {35, 70}, {30, 5}, {45, 40}});
    const Canon& canon = plot.canon();
    const auto curves = curvesOf(plot.graph());
    ASSERT_EQ(curves.size(), 5U);
    const double w = plot.width();
    for (std::size_t shot = 0; shot < curves.size(); ++shot) {
        const double alpha = canon.shots[shot].alpha;
        const double vo = canon.shots[shot].Vo;
        // The parabola without air, from the launch point at the origin, with alpha in radians. It
        // is worked out here afresh, so the drawn points are checked against the formula and not
        // against the program's own arithmetic.
        const auto z = [&](double x) {
            return x * std::tan(alpha) -
                   canon.launch.g * x * x / (2 * std::pow(std::cos(alpha) * vo, 2));
        };
        const std::vector<DrawnLine>& curve = curves[shot];
        for (std::size_t i = 0; i < curve.size(); ++i) {
            const DrawnLine& segment = curve[i];
            ASSERT_EQ(segment.color, paletteColor(static_cast<std::int16_t>(shot))) << shot;
            // Segment i ends at half of i + 1 metres: the first at 0.5, the third at 1.5. A
            // skipped or doubled step would shift every later end.
            ASSERT_FLOAT_EQ(segment.x2, static_cast<float>(0.5 * static_cast<double>(i + 1)));
            ASSERT_NEAR(segment.y2, z(segment.x2), 1e-3);
            ASSERT_GE(segment.y2, -1);
            if (i > 0) {
                // Compared exactly: a segment has to start at the very point where the one before
                // it ended, or the curve would show gaps.
                ASSERT_EQ(segment.x1, curve[i - 1].x2);
                ASSERT_EQ(segment.y1, curve[i - 1].y2);
            }
        }
        const double lastX = curve.back().x2;
        // The step after the last one must be impossible for one of two reasons, leaving the plot
        // or falling below -1 m. This catches a curve that stops too early, while the loop above
        // catches one that goes too far down.
        EXPECT_TRUE(lastX + 0.5 > w || z(lastX + 0.5) < -1)
            << "shot " << shot + 1 << " ends below -1 m or at the right edge";
        EXPECT_GT(lastX, canon.shots[shot].Range) << "through its landing point";
    }
    // The loop compares with paletteColor, which would follow any change of the palette; these
    // literals pin the five colours themselves.
    EXPECT_EQ(curves[0][0].color, colors::kBlack);
    EXPECT_EQ(curves[1][0].color, (Color{0, 0, 128}));
    EXPECT_EQ(curves[2][0].color, (Color{0, 128, 0}));
    EXPECT_EQ(curves[3][0].color, (Color{0, 128, 128}));
    EXPECT_EQ(curves[4][0].color, (Color{128, 0, 0}));
}

// Wide plots are drawn in chords of about a device pixel, whatever the field,
// each within half a device pixel of the parabola, and end where the
// half-metre steps end them.
TEST(DrawGraphCurves, DrawsWidePlotsInChordsOfADevicePixelThatStayOnTheParabola)
{
    for (const float g : {1.0F, 9.81F, 25.0F}) {
        for (const double devicePixels : {1.0, 2.4, 3.6}) {
            testing::FakeProgram program;
            // Set before the program starts and draws, since the length of the chords depends on
            // it.
            program.display.devicePixelsPerPixel = devicePixels;
            Canon& canon = program.start().canon;
            // A slow steep shot bends most in a plot that the fast ones scale.
            testing::recordShots(
                canon, {{200, 45, g}, {200, 40, g}, {200, 50, g}, {30, 85, g}, {200, 55, g}});
            DrawGraphs(canon);
            const PictureBox& graph = canon.graph;
            // Width divided by 15 is the width in layout pixels; times the display's factor it is
            // the width in device pixels. The two lines below turn that into metres per device
            // pixel, across and down, which differ because the two axes are scaled separately.
            const double across = graph.Width / 15 * devicePixels;
            const double metresAcross = graph.ScaleWidth / across;
            const double metresDown = -graph.ScaleHeight / (graph.Height / 15 * devicePixels);
            const auto curves = curvesOf(graph);
            ASSERT_EQ(curves.size(), 5U);
            for (std::size_t shot = 0; shot < curves.size(); ++shot) {
                const std::string what = "g " + std::to_string(g) + " at " +
                                         std::to_string(devicePixels) + ", shot " +
                                         std::to_string(shot + 1);
                const double alpha = canon.shots[shot].alpha;
                // The part of the parabola's denominator that does not change with x, taken out so
                // that z stays cheap over the many chords.
                const double fall = 2 * std::pow(std::cos(alpha) * canon.shots[shot].Vo, 2);
                const auto z = [&](double x) { return x * std::tan(alpha) - g * x * x / fall; };
                const std::vector<DrawnLine>& curve = curves[shot];
                // At most one chord for each device pixel across, or one for each half metre where
                // the plot is so narrow that half metres are the coarser measure.
                EXPECT_LE(static_cast<double>(curve.size()),
                          std::max(across, graph.ScaleWidth / 0.5))
                    << what;
                for (const DrawnLine& chord : curve) {
                    // Chords may exceed a device pixel by a quarter, because their ends are kept
                    // on half metres: at 1 m a pixel the limit is 1.25 m, so the longest chord
                    // possible is 1 m. The extra millimetre absorbs single-precision rounding.
                    ASSERT_LE(chord.x2 - chord.x1, std::max(0.5, 1.25 * metresAcross) + 1e-3)
                        << what;
                    // Multiples of 0.5 are exact in single precision at these sizes, so the
                    // remainder comes out as 0 whenever the end is on the half-metre grid.
                    ASSERT_NEAR(std::fmod(static_cast<double>(chord.x2), 0.5), 0, 1e-9) << what;
                    ASSERT_NEAR(chord.y2, z(chord.x2), 1e-6 * graph.ScaleWidth) << what;
                    // The vertical gap between a parabola and its chord is widest at the middle of
                    // the chord, so one check there bounds the whole chord.
                    const double middle = (chord.x1 + chord.x2) / 2.0;
                    ASSERT_LE(std::abs((chord.y1 + chord.y2) / 2.0 - z(middle)) / metresDown, 0.5)
                        << what << " at " << middle;
                }
                double lastX = 0;
                // Walks the half-metre steps one by one to find the last that is inside the plot
                // and not below -1 m. The drawn curve takes longer strides but has to end on that
                // same point, compared exactly below.
                for (double x = 0.5; x <= graph.ScaleWidth && z(x) >= -1; x += 0.5) {
                    lastX = x;
                }
                EXPECT_EQ(curve.back().x2, static_cast<float>(lastX)) << what;
            }
        }
    }
}

// A low shot is still above -1 m at the right edge; a high one falls below
// -1 m within a metre of its landing point.
TEST(DrawGraphCurves, EndsAtTheRightEdgeOrOnceBelowMinusOneMetre)
{
    // The range is 15.9 m and the plot 17.5 m wide. The shot comes down so flat that at the right
    // edge it is just 0.15 m below the ground, so the edge ends it.
    Plotted low({{30, 5}});
    const auto lowCurve = curvesOf(low.graph()).at(0);
    EXPECT_LE(lowCurve.back().x2, low.width());
    EXPECT_GT(lowCurve.back().x2 + 0.5, low.width());
    EXPECT_GT(lowCurve.back().y2, -1);

    // At 45 degrees the shot comes down at about one metre per metre, so it passes -1 m about a
    // metre after landing at 4077.5 m. The plot runs on to about 4485 m, hence the 400 m left free
    // at the right.
    Plotted high({{200, 45}});
    const auto highCurve = curvesOf(high.graph()).at(0);
    EXPECT_LT(highCurve.back().x2, high.canon().shots[0].Range + 1);
    EXPECT_LT(highCurve.back().x2, high.width() - 400);
}

struct Band {
    // Exclusive: a length equal to this value belongs to the next band.
    float below;  // the band's upper limit, the next band's lower one
    double numbered;
    double small;
};

// The steps come in as a plain function pointer, so the lambdas passed to this must capture
// nothing.
void expectBands(const std::vector<Band>& bands, TickSteps (*steps)(float), const char* axis)
{
    // The last band has no upper neighbour, so the loop stops one short of it; its steps are
    // checked as the upper side of the limit before.
    for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
        const float limit = bands[i].below;
        // The neighbouring floats leave no gap: for the limit 12.5 the value just below gives a
        // numbered step of 2, while 12.5 itself and the value just above give 5.
        const float under = std::nextafter(limit, 0.0F);
        const float over = std::nextafter(limit, std::numeric_limits<float>::infinity());
        EXPECT_EQ(steps(under).numbered, bands[i].numbered) << axis << " below " << limit;
        EXPECT_EQ(steps(under).small, bands[i].small) << axis << " below " << limit;
        for (const float upper : {limit, over}) {
            EXPECT_EQ(steps(upper).numbered, bands[i + 1].numbered) << axis << " at " << upper;
            EXPECT_EQ(steps(upper).small, bands[i + 1].small) << axis << " at " << upper;
        }
    }
    constexpr auto kInfinity = std::numeric_limits<float>::infinity();
    for (const float odd : {0.0F, -0.0F, std::numeric_limits<float>::denorm_min(), -1.0F,
                            std::numeric_limits<float>::max(), kInfinity, -kInfinity,
                            std::numeric_limits<float>::quiet_NaN()}) {
        // The comparison is false for a NaN step too, so this rejects NaN as well as zero and
        // negative steps.
        EXPECT_GT(steps(odd).numbered, 0) << axis << " " << odd;
        EXPECT_GT(steps(odd).small, 0) << axis << " " << odd;
    }
}

// A length on a limit goes to the band above it; every length, even one no
// record produces, gets steps that advance the tick loops.
TEST(TickSteps, PutEachLimitInTheBandAboveIt)
{
    // The table is written out in full so that a changed entry in kWidthSteps shows up here. From
    // 12.5 m up to 50000 m the numbered step goes between 2.5 and 6.25 times into the width, so at
    // least two numbers always fit.
    expectBands(
        {{12.5F, 2, 0.5},
         {25, 5, 1},
         {50, 10, 2},
         {125, 20, 5},
         {250, 50, 10},
         {500, 100, 20},
         {1250, 200, 50},
         {2500, 500, 100},
         {5000, 1000, 200},
         {12500, 2000, 500},
         {25000, 5000, 1000},
         {50000, 10000, 2000},
         {kNoLimit, 20000, 5000}},
        [](float width) { return stepsFor(kWidthSteps, width); }, "width");
    // Heights get finer limits than widths, starting at 0.5 m. From there up to 40000 m the
    // numbered step goes between 2 and 5 times into the height.
    expectBands(
        {{0.5F, 0.1, 0.02},
         {1, 0.2, 0.05},
         {2, 0.5, 0.1},
         {4, 1, 0.2},
         {10, 2, 0.5},
         {20, 5, 1},
         {40, 10, 2},
         {100, 20, 5},
         {200, 50, 10},
         {400, 100, 20},
         {1000, 200, 50},
         {2000, 500, 100},
         {4000, 1000, 200},
         {10000, 2000, 500},
         {20000, 5000, 1000},
         {40000, 10000, 2000},
         {kNoLimit, 20000, 5000}},
        [](float height) { return stepsFor(kHeightSteps, height); }, "height");
}

// The cells of the table of numbers, three a row, from its first heading on.
std::vector<PrintedText> tableCells(const PictureBox& box, std::size_t shots)
{
    const std::vector<PrintedText> texts = textsOf(box);
    const auto first = std::find_if(texts.begin(), texts.end(),
                                    [](const PrintedText& text) { return text.text == "portée"; });
    // One row of headings and one row for each shot: two shots make 9 cells.
    const std::size_t cells = 3 * (shots + 1);
    // Also covers a plot without a table: the search then ends at the end of the texts, the
    // distance is 0, and the caller gets an empty list.
    if (static_cast<std::size_t>(texts.end() - first) < cells) {
        return {};
    }
    return {first, first + static_cast<std::ptrdiff_t>(cells)};
}

// The texts printed after the table of numbers: the shots' conditions, then their equations.
std::vector<PrintedText> textsAfterTable(const PictureBox& box, std::size_t shots)
{
    const std::vector<PrintedText> texts = textsOf(box);
    const std::vector<PrintedText> table = tableCells(box, shots);
    if (table.empty()) {
        return {};
    }
    // The last cell is found by its text and its place together, since the same text may be
    // printed elsewhere. It was copied from these very texts, so the search succeeds and the step
    // past it below stays within the list.
    const auto end = std::find_if(texts.begin(), texts.end(), [&](const PrintedText& text) {
        return text.text == table.back().text && text.x == table.back().x &&
               text.y == table.back().y;
    });
    return {end + 1, texts.end()};
}

std::vector<std::string> captions(const std::vector<PrintedText>& texts)
{
    std::vector<std::string> shown;
    for (const PrintedText& text : texts) {
        shown.push_back(text.text);
    }
    return shown;
}

TEST(ShotTable, ListsEachShotsNumbersInItsColourUnderTheHeadings)
{
    Plotted plot({{30, 45}, {50, 30}}, ",");
    const std::vector<PrintedText> cells = tableCells(plot.graph(), 2);
    EXPECT_EQ(captions(cells),
              (std::vector<std::string>{"portée", "hauteur maximale", "durée du vol", "91,74 m",
                                        "22,94 m", "4,32 s", "220,70 m", "31,86 m", "5,10 s"}));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Cells 0 to 2 are the headings and 3 to 5 the first shot, both black; 6 to 8 belong to
        // the second shot, whose palette colour is navy.
        const Color expected = i < 6 ? colors::kBlack : Color{0, 0, 128};
        EXPECT_EQ(cells[i].color, expected) << cells[i].text;
        EXPECT_EQ(cells[i].font.bold, i < 3) << cells[i].text;
    }
    EXPECT_EQ(plot.graph().ForeColor, colors::kBlack) << "the plot's own colour and font come back";
    EXPECT_FALSE(plot.graph().Font.bold);
    // Twice the vertical speed over gravity: 2 times 30 times sin 45° over 9.81 is 4.3248 s, which
    // the table rounds to 4,32.
    EXPECT_NEAR(flightDuration({30, 45 * kPi / 180, 9.81F, {0, 0}}), 4.3248, 1e-4);
}

// The same shot with and without air: the one without keeps the parabola's
// figures to the bit; the one in air is plotted, measured and timed from its
// integrated motion, shorter and lower.
TEST(DrawGraphs, PlotsAShotInAirFromItsOwnMotionBesideTheSameShotWithout)
{
    // The fourth value is the density of the air. The second shot passes 0 for gravity and still
    // has to land, so that 0 does not stand for weightlessness.
    Plotted plot({{50, 45}, {50, 45, 0, 1.2}}, ",");
    const Canon& canon = plot.canon();
    const Launch ideal = canon.shots[0].motion.launch();
    EXPECT_EQ(canon.shots[0].Range, horizontalRange(ideal));
    EXPECT_EQ(canon.shots[0].Height, apexHeight(ideal));
    const FlightSummary inAir = flightSummary(canon.shots[1].motion.launch());
    EXPECT_EQ(canon.shots[1].Range, inAir.range);
    EXPECT_EQ(canon.shots[1].Height, inAir.height);
    EXPECT_LT(canon.shots[1].Range, 0.9 * canon.shots[0].Range);
    EXPECT_LT(canon.shots[1].Height, canon.shots[0].Height);

    const auto curves = curvesOf(plot.graph());
    ASSERT_EQ(curves.size(), 2U);
    const std::vector<DrawnLine>& air = curves[1];
    // The motion in air has no half-metre grid to check against, so the curve is tested by what it
    // must respect: joined segments, no point above the recorded height, and a farthest point
    // within a metre of the range.
    double farthest = 0;
    for (std::size_t i = 0; i < air.size(); ++i) {
        ASSERT_EQ(air[i].color, paletteColor(1));
        ASSERT_LE(air[i].y2, canon.shots[1].Height + 1e-3) << i;
        if (i > 0) {
            ASSERT_EQ(air[i].x1, air[i - 1].x2);
            ASSERT_EQ(air[i].y1, air[i - 1].y2);
        }
        farthest = std::max(farthest, static_cast<double>(air[i].x2));
    }
    EXPECT_LT(air.back().y2, 0) << "through its landing point";
    EXPECT_NEAR(farthest, canon.shots[1].Range, 1);

    const std::vector<std::string> cells = captions(tableCells(plot.graph(), 2));
    // Cells 6 to 8 are the row of the shot in air, and cell 5 is the duration of the one without,
    // so both ways of timing a flight are checked in the same table.
    EXPECT_EQ(cells[6], fixedNumberText(inAir.range, 2, ",") + " m");
    EXPECT_EQ(cells[7], fixedNumberText(inAir.height, 2, ",") + " m");
    EXPECT_EQ(cells[8], fixedNumberText(inAir.duration, 2, ",") + " s");
    EXPECT_EQ(cells[5], fixedNumberText(flightDuration(ideal), 2, ",") + " s");
}

struct PixelBox {
    double left, top, right, bottom;

    [[nodiscard]] bool contains(double x, double y) const
    {
        // Both tests are strict: a point on the edge is outside, and two boxes that merely touch
        // do not overlap. Coordinates are pixels, with y growing downward.
        return x > left && x < right && y > top && y < bottom;
    }
    [[nodiscard]] bool overlaps(const PixelBox& other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// Layout pixels of the plot, as the fake metrics measure its texts.
struct PlotPixels {
    // In the initialiser list `box` means the parameter, not the pointer member. That pointer is
    // kept, so the picture has to outlive this object, and a new one is needed once the picture's
    // size changes.
    explicit PlotPixels(const PictureBox& box)
        : box(&box), width(box.Width / 15), height(box.Height / 15)
    {
    }
    [[nodiscard]] double x(double units) const { return units / box->ScaleWidth * width; }
    [[nodiscard]] double y(double units) const
    {
        // ScaleTop is the plot's height h and ScaleHeight is -h, so z = h gives 0, the top row,
        // and z = 0 gives (0 - h) / -h = 1, the bottom row.
        return (units - box->ScaleTop) / box->ScaleHeight * height;
    }
    [[nodiscard]] PixelBox textBox(const PrintedText& text) const
    {
        const TextExtent extent = testing::FakeTextMetrics().Measure(text.text, text.font);
        return {x(text.x), y(text.y), x(text.x) + extent.width, y(text.y) + extent.height};
    }

    const PictureBox* box;
    double width;
    double height;
};

struct CrowdedCase {
    testing::PlotLength length;
    int screenWidth;
    int screenHeight;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter of a
// failing test, so it has to stay in the same namespace as CrowdedCase.
void PrintTo(const CrowdedCase& c, std::ostream* out)
{
    *out << (c.length == testing::PlotLength::Width ? "width" : "height") << " on " << c.screenWidth
         << " x " << c.screenHeight;
}

class NumbersOnAnAxis : public ::testing::TestWithParam<CrowdedCase> {};

// Within a band the numbers stand closest at its longest plot; the longest
// plot the dialogs can make in each band, on the smallest layouts the
// program runs in, keeps every number of the axis clear of the next.
TEST_P(NumbersOnAnAxis, NeverOverlapForAnyPlotTheDialogsCanMake)
{
    const CrowdedCase& c = GetParam();
    const bool across = c.length == testing::PlotLength::Width;
    const std::vector<testing::FieldShot> shots = testing::crowdedPlots(c.length);
    ASSERT_FALSE(shots.empty());
    // The list is expected to end with its longest plot. The checks below prove that it reaches
    // the extreme: 45 degrees flies farthest, and the steepest angle, 85, flies highest.
    const testing::FieldShot& longest = shots.back();
    EXPECT_EQ(longest.g, 1.0F) << "the longest plot of all, in the weakest field";
    EXPECT_EQ(longest.shot.vo, 200);
    EXPECT_EQ(longest.shot.degrees, across ? 45 : 85);
    testing::FakeProgram program(c.screenWidth, c.screenHeight);
    program.start();
    Canon& canon = program.canon();
    for (const testing::FieldShot& shot : shots) {
        // One scene serves for all the plots, so the picture is wiped first; numbers left from the
        // previous plot would otherwise be measured along with the new ones.
        canon.graph.Cls();
        canon.launch.g = shot.g;
        testing::recordShots(canon, {shot.shot});
        DrawGraphs(canon);
        const PlotPixels pixels(canon.graph);
        const float w = canon.graph.ScaleWidth;
        const float h = -canon.graph.ScaleHeight;
        std::vector<PixelBox> boxes;
        for (const PrintedText& text : testing::axisNumbers(canon.graph, c.length)) {
            boxes.push_back(pixels.textBox(text));
        }
        // With fewer than two numbers the loop below would compare nothing and the test would pass
        // without proving anything.
        ASSERT_GE(boxes.size(), 2U) << "g " << shot.g << ", " << shot.shot.vo << " m/s at "
                                    << shot.shot.degrees << " degrees";
        for (std::size_t i = 0; i + 1 < boxes.size(); ++i) {
            EXPECT_FALSE(boxes[i].overlaps(boxes[i + 1]))
                << "numbers " << i + 1 << " and " << i + 2 << " of a plot " << w << " x " << h
                << " m: g " << shot.g << ", " << shot.shot.vo << " m/s at " << shot.shot.degrees
                << " degrees";
        }
    }
}

// Each axis is tried on the usual screen and on one made smaller in the direction that crowds it:
// 640 wide for x, 480 high for z. The generated names, such as x640x600, hold just letters and
// digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Layouts, NumbersOnAnAxis,
                         ::testing::Values(CrowdedCase{testing::PlotLength::Width, 800, 600},
                                           CrowdedCase{testing::PlotLength::Width, 640, 600},
                                           CrowdedCase{testing::PlotLength::Height, 800, 600},
                                           CrowdedCase{testing::PlotLength::Height, 800, 480}),
                         [](const ::testing::TestParamInfo<CrowdedCase>& info) {
                             return (info.param.length == testing::PlotLength::Width
                                         ? std::string("x")
                                         : "z") +
                                    std::to_string(info.param.screenWidth) + "x" +
                                    std::to_string(info.param.screenHeight);
                         });

struct ClearTableCase {
    // Becomes the last part of the test's name, so it has to be unique in the list and made of
    // letters and digits.
    const char* name;
    int screenWidth;
    int screenHeight;
    std::vector<ShotToRecord> shots;
};

void PrintTo(const ClearTableCase& c, std::ostream* out)
{
    *out << c.name;
}

// Every text of the table and the equations keeps its distance from every line
// and tick number and stays inside the plot, in the units that every scale shows alike.
void expectClearOfTheDrawing(const PictureBox& graph, const PlotPixels& pixels,
                             const std::vector<PrintedText>& cells)
{
    // The table's place comes back from metres in single precision.
    const double clear = kShotTableClearance - 0.01;
    for (const PrintedText& cell : cells) {
        SCOPED_TRACE(cell.text);
        const PixelBox box = pixels.textBox(cell);
        // The text's box grown by the clearance on all four sides. Testing this larger box against
        // the plot's edges, lines and numbers checks the distance and the overlap at once.
        const PixelBox kept{box.left - clear, box.top - clear, box.right + clear,
                            box.bottom + clear};
        EXPECT_GE(kept.left, 0);
        EXPECT_GE(kept.top, 0);
        EXPECT_LE(kept.right, pixels.width);
        EXPECT_LE(kept.bottom, pixels.height);
        for (const DrawnLine& line : linesOf(graph)) {
            const double x1 = pixels.x(line.x1);
            const double y1 = pixels.y(line.y1);
            const double x2 = pixels.x(line.x2);
            const double y2 = pixels.y(line.y2);
            // About ten points for each pixel of length, so a line cannot slip through a box
            // between two samples: 3 pixels give 31 steps. The added 1 keeps the division below
            // valid for a line shorter than a tenth of a pixel.
            const int samples = 1 + static_cast<int>(std::hypot(x2 - x1, y2 - y1) * 10);
            for (int i = 0; i <= samples; ++i) {
                const double t = static_cast<double>(i) / samples;
                // Fatal, so that a line crossing the box reports once instead of at hundreds of
                // samples.
                ASSERT_FALSE(kept.contains(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t))
                    << "line from (" << line.x1 << ", " << line.y1 << ") to (" << line.x2 << ", "
                    << line.y2 << ")";
            }
        }
        for (const PrintedText& text : textsOf(graph)) {
            // Other captions are left out: they belong to the table and may stand closer to each
            // other than the clearance.
            if (text.text.starts_with(' ')) {
                EXPECT_FALSE(kept.overlaps(pixels.textBox(text))) << text.text;
            }
        }
    }
}

class TableInThePlot : public ::testing::TestWithParam<ClearTableCase> {};

// Every line and tick number keeps its distance from the table, and the table
// stays inside the plot; all in the units that every scale shows alike.
TEST_P(TableInThePlot, CoversNothingDrawnAndStaysInside)
{
    const ClearTableCase& c = GetParam();
    testing::FakeProgram program(c.screenWidth, c.screenHeight);
    program.start();
    Canon& canon = program.canon();
    testing::recordShots(canon, c.shots);
    DrawGraphs(canon);

    // Everything that is not a tick number: headings, cells, conditions and equations, all held to
    // the same distance.
    std::vector<PrintedText> printed;
    for (const PrintedText& text : textsOf(canon.graph)) {
        if (!text.text.starts_with(' ')) {
            printed.push_back(text);
        }
    }
    const auto count = [&](std::string_view caption) {
        return std::count_if(printed.begin(), printed.end(),
                             [&](const PrintedText& text) { return text.text == caption; });
    };
    // Has to come before the clearance check, which would pass over an empty list if the table had
    // been left out.
    ASSERT_EQ(count("portée"), 1) << "the table found room";
    EXPECT_EQ(count("Vo (m.s-1)"), 1) << "with the shots' conditions";
    // The z(x) line is printed once for each shot that has equations, so counting these lines
    // counts the shots.
    const auto equations = std::count_if(printed.begin(), printed.end(), [](const PrintedText& t) {
        return t.text.starts_with("z(x) = ");
    });
    // Five curves may leave no room for some shots' equations; fewer always do.
    if (c.shots.size() < 5) {
        EXPECT_EQ(equations, static_cast<std::ptrdiff_t>(c.shots.size()))
            << "the equations found room";
    }
    expectClearOfTheDrawing(canon.graph, PlotPixels(canon.graph), printed);
}

// The cases vary how much of the plot the curves leave free: one arc, a flat and a steep one, five
// spread out. FiveFanned and LowScreen hold the same shots, 600 and 480 pixels high.
INSTANTIATE_TEST_SUITE_P(
    Shots, TableInThePlot,
    ::testing::Values(
        ClearTableCase{"One45", 800, 600, {{30, 45}}},
        ClearTableCase{"Steep85", 800, 600, {{30, 85}}},
        ClearTableCase{"Flat5", 800, 600, {{30, 5}}},
        ClearTableCase{"ThirtyAndSixty", 800, 600, {{50, 30}, {50, 60}}},
        ClearTableCase{
            "FiveWidest", 800, 600, {{200, 45}, {200, 40}, {200, 50}, {200, 35}, {200, 55}}},
        ClearTableCase{"FiveFanned", 800, 600, {{60, 15}, {60, 30}, {60, 45}, {60, 60}, {60, 75}}},
        ClearTableCase{"FiveMixed", 800, 600, {{30, 5}, {80, 20}, {120, 45}, {200, 70}, {60, 85}}},
        ClearTableCase{"HighAndFar", 800, 600, {{200, 85}, {200, 10}}},
        ClearTableCase{"LowScreen", 800, 480, {{60, 15}, {60, 30}, {60, 45}, {60, 60}, {60, 75}}},
        ClearTableCase{"TallScreen", 800, 1280, {{30, 45}, {200, 85}, {100, 25}}}),
    [](const ::testing::TestParamInfo<ClearTableCase>& info) { return info.param.name; });

TEST(ShotTable, StandsInTheTopRightCornerAboveASingleCurve)
{
    Plotted plot({{30, 45}});
    // A single shot makes 6 cells, so cell 0 is the top left heading and cell 5 the last figure of
    // the rightmost column; the two fix the corner where the table stands.
    const std::vector<PrintedText> cells = tableCells(plot.graph(), 1);
    ASSERT_EQ(cells.size(), 6U);
    const PlotPixels pixels(plot.graph());
    EXPECT_NEAR(pixels.y(cells[0].y), kShotTableClearance, 2);
    EXPECT_NEAR(pixels.textBox(cells[5]).right, pixels.width - kShotTableClearance, 2);
}

TEST(ShotTable, IsFollowedByEachShotsConditionsAndEquationsInItsColour)
{
    // After gravity come the air's density and the mass. The mass is given as 5 and shown as 5000
    // under the heading in grams; a shot that leaves it out shows 1000.
    Plotted plot({{30, 45}, {30, 45, 1.62F, 0, 5}}, ",");
    const std::vector<PrintedText> after = textsAfterTable(plot.graph(), 2);
    // Coefficients carry three significant digits: 30 times cos 45° is 21,2, half of 1.62 is
    // 0,810, and 1.62 / (2 × 21.2²) is 0,00180. The minus is the character −, so a plain hyphen
    // would not match.
    EXPECT_EQ(captions(after), (std::vector<std::string>{"tir",
                                                         "Vo (m.s-1)",
                                                         "α (°)",
                                                         "g (m.s-2)",
                                                         "m (g)",
                                                         "ρ air (kg.m-3)",
                                                         "■ 1",
                                                         "30",
                                                         "45",
                                                         "9,81",
                                                         "1000",
                                                         "0",
                                                         "■ 2",
                                                         "30",
                                                         "45",
                                                         "1,62",
                                                         "5000",
                                                         "0",
                                                         "■ 1",
                                                         "x(t) = 21,2·t",
                                                         "z(t) = −4,91·t² + 21,2·t",
                                                         "z(x) = −0,0109·x² + 1,00·x",
                                                         "■ 2",
                                                         "x(t) = 21,2·t",
                                                         "z(t) = −0,810·t² + 21,2·t",
                                                         "z(x) = −0,00180·x² + 1,00·x"}));
    const Color navy{0, 0, 128};
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Texts 0 to 5 are headings, 6 to 11 the first shot's conditions and 12 to 17 the
        // second's; 18 to 21 are the first shot's equations and 22 to 25 the second's.
        const bool second = (i >= 12 && i < 18) || i >= 22;
        EXPECT_EQ(after[i].color, second ? navy : colors::kBlack) << after[i].text;
        EXPECT_EQ(after[i].font.bold, i < 6) << after[i].text;
    }
    // A worksheet gets bare numbers, the units in the headings.
    const std::string text = shotTableText(plot.canon());
    EXPECT_NE(text.find("tir\tVo (m.s-1)\tα (°)\tg (m.s-2)\tm (g)\tρ air (kg.m-3)\tportée "
                        "(m)\thauteur maximale (m)\tdurée du vol (s)\n"),
              std::string::npos)
        << text;
    // In the copied text the colour is named beside the shot's number, since plain text cannot
    // show it.
    EXPECT_NE(text.find("2 (bleu marine)\t30\t45\t1,62\t5000\t0\t555,56\t"), std::string::npos)
        << text;
    // No figure may carry its unit, or a worksheet would take the cell for text instead of a
    // number.
    EXPECT_EQ(text.find(" m\t"), std::string::npos) << text;
    EXPECT_NE(text.find("2 (bleu marine)\tx(t) = 21,2·t"), std::string::npos) << text;
    EXPECT_NE(text.find("z(x) = −0,00180·x² + 1,00·x\n"), std::string::npos) << text;
}

TEST(ShotTable, WritesNoEquationForAShotThatFlewInAir)
{
    testing::FakeProgram program;
    program.start();
    Canon& canon = program.canon();
    testing::recordShots(canon, {{30, 45}, {30, 45, 0, 1.2}});
    DrawGraphs(canon);
    std::vector<std::string> equations;
    for (const PrintedText& text : textsOf(canon.graph)) {
        // Picks one line for each shot: x(t) for a shot with equations, or the sentence that takes
        // their place. The resulting list then shows which shot got which, in order.
        if (text.text.starts_with("x(t)") || text.text == "pas d'équation simple") {
            equations.push_back(text.text);
        }
    }
    EXPECT_EQ(equations, (std::vector<std::string>{"x(t) = 21.2·t", "pas d'équation simple"}));
    EXPECT_NE(shotTableText(canon).find("pas d'équation simple"), std::string::npos);
}

TEST(ShotTable, StaysOutOfAPlotWithNoRoomForIt)
{
    testing::FakeProgram program;
    program.start();
    Canon& canon = program.canon();
    // Shrinks the plot to 150 by 60 layout pixels before anything is drawn, too small for the
    // table beside the curve and ticks.
    canon.graph.Width = 150 * 15;
    canon.graph.Height = 60 * 15;
    testing::recordShots(canon, {{30, 45}});
    DrawGraphs(canon);
    for (const PrintedText& text : textsOf(canon.graph)) {
        EXPECT_TRUE(text.text.starts_with(' ')) << "only tick numbers: " << text.text;
    }
}

}  // namespace
}  // namespace pimo
