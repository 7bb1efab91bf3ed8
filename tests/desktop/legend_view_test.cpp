// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Traced shots and their legend as the real widgets paint them, and the
// legend's pieces measured with the installed stand-in fonts.

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

#include <QScrollBar>
#include <QTest>

#include "desktop/painting/windowless_painting.h"
#include "range/constants.h"
#include "range/keys.h"
#include "running_program.h"

namespace pimo::desktop {
namespace {

// The index given to tick(). It has to be the timer that canon.TimeB switches, or fireAndLand
// would spend its ticks on another one and the ball would not land.
constexpr std::size_t kTimeB = 0;

// Sets the index and the angle in radians together so that they agree. Index 9 gives 9 * 5 = 45
// degrees, or about 0.785.
void aim(Canon& canon, std::int16_t index)
{
    canon.AngleIndex = index;
    canon.alpha = index * 5 * kPi / 180;
}

// Fires through the "Feu" button and gives the flight its ticks until it lands.
void fireAndLand(RunningProgram& program, double speed, std::int16_t angleIndex, double mass = 1)
{
    Canon& canon = program.canon();
    canon.Vo = speed;
    canon.mb = mass;
    aim(canon, angleIndex);
    QTest::mouseClick(&program.button(keys::kFeu), Qt::LeftButton);
    // A fatal assertion leaves this function but not its caller, so a test goes on after a refused
    // shot and has to check what it relies on, as the count of legend lines does below.
    ASSERT_TRUE(canon.TimeB.Enabled) << "the shot was refused";
    // The ticks are given by hand, so the flight takes no real time. The limit of 500 turns a shot
    // that does not land into a failure instead of an endless loop.
    for (int tick = 0; tick < 500 && canon.TimeB.Enabled; ++tick) {
        program.session.timers().tick(kTimeB);
    }
    ASSERT_FALSE(canon.TimeB.Enabled);
}

// Compares channel by channel, not by overall distance: with the default of 8, a red of 100
// accepts 92 to 108, and green and blue must each pass too.
bool near(const QColor& pixel, Color colour, int tolerance = 8)
{
    return std::abs(pixel.red() - colour.red) <= tolerance &&
           std::abs(pixel.green() - colour.green) <= tolerance &&
           std::abs(pixel.blue() - colour.blue) <= tolerance;
}

// Pixels of `area` within a small distance of `colour`.
int pixelsOf(const QImage& image, const QRect& area, Color colour)
{
    int count = 0;
    // Cuts the area to the image, so no pixel is read outside it. An area wholly outside becomes
    // empty and counts 0.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // Wider than the default of 8, so the blended pixels at the edges of letters count as
            // well.
            count += near(image.pixelColor(x, y), colour, 40) ? 1 : 0;
        }
    }
    return count;
}

// Looks through all the frame's descendants. It throws with the name when there is none, so
// callers can use the reference without a null check.
QWidget& widgetNamed(RunningProgram& program, const char* name)
{
    auto* widget = program.frame->findChild<QWidget*>(QString::fromLatin1(name));
    if (widget == nullptr) {
        throw std::runtime_error(name);
    }
    return *widget;
}

class TracedShotsOnScreen : public ::testing::TestWithParam<QSize> {};

TEST_P(TracedShotsOnScreen, PaintTheirDotsAndLegendLinesInTheirColours)
{
    RunningProgram program(GetParam());
    Canon& canon = program.canon();
    const double scale = program.frame->viewport().scale();
    // Taken before tracing starts; the button's shift is measured from here once the legend has
    // made it move.
    const int quitterAlone = program.button(keys::kQuitter).x();
    QTest::mouseClick(&program.button(keys::kTrace), Qt::LeftButton);
    ASSERT_TRUE(canon.TraceMode);
    for (const double speed : {50.0, 60.0, 70.0}) {
        fireAndLand(program, speed, 9);
    }
    ASSERT_EQ(canon.LegendLines, 3);

    // Every dot that no later one covers shows its shot's colour at its centre.
    const QImage scene = program.view().scene()->grab().toImage();
    // One width serves for all the dots, both for finding their centres and for telling which ones
    // overlap.
    const float side = canon.boulet[0].Width;
    int dotsSeen = 0;
    for (std::int16_t dot = 1; dot <= canon.BallIndex; ++dot) {
        const Shape& shape = canon.boulet[dot];
        bool covered = false;
        for (std::int16_t later = static_cast<std::int16_t>(dot + 1); later <= canon.BallIndex;
             ++later) {
            // Equal sizes make the distance between corners the distance between centres. A later
            // dot would hide this centre from half a side away; asking for a whole side plus one
            // also leaves out dots that merely touch, whose pixels may be blended.
            covered = covered || std::hypot(canon.boulet[later].Left - shape.Left,
                                            canon.boulet[later].Top - shape.Top) < side + 1;
        }
        // Top counts upwards while the image's y counts down from 425. With Left 50, Top 100 and
        // side 10, the centre is at x 55 and y 425 - 95 = 330, before scaling.
        const QPoint centre(
            (QPointF(shape.Left + side / 2, 425 - (shape.Top - side / 2)) * scale).toPoint());
        if (covered || !scene.rect().contains(centre)) {
            continue;
        }
        ++dotsSeen;
        EXPECT_TRUE(near(scene.pixelColor(centre), shape.FillColor))
            << "dot " << dot << " at " << shape.Left << ", " << shape.Top;
    }
    // Without this the loop could pass by skipping each dot as covered or off the image.
    EXPECT_GT(dotsSeen, 30);

    // The toolbar made room for the legend, shown scrolled to its newest line.
    EXPECT_NEAR(program.button(keys::kQuitter).x() - quitterAlone, 6250 / 15.0 * scale, 1.5);
    QWidget& frame = widgetNamed(program, "FLegende");
    ASSERT_TRUE(frame.isVisible());
    EXPECT_NEAR(frame.x(), canon.Toolbar1.buttonLeft(13) / 15 * scale, 1);
    const QWidget& canvas = widgetNamed(program, "Legende");
    // Where line n (from 1) of the canvas shows in the frame: its swatch's centre, its text.
    const auto swatchOf = [&](int line) {
        // Lines are 500 twips apart, so the third swatch is at 1302.5 twips, about 87 pixels down
        // the canvas at scale 1. canvas.pos() is read at each call, so the same helper follows the
        // canvas after it scrolls.
        return canvas.pos() + (QPointF(152.5, 302.5 + 500 * (line - 1)) / 15 * scale).toPoint();
    };
    const auto textOf = [&](int line) { return QRectF(300, 100 + 500 * (line - 1), 5500, 300); };
    const auto inFrame = [&](const QRectF& twips) {
        return QRectF(twips.topLeft() / 15 * scale, twips.size() / 15 * scale)
            .toRect()
            .translated(canvas.pos());
    };
    // Grabs the frame and not the canvas, so lines scrolled out of sight are missing from the
    // picture, as they are on the screen.
    QImage legend = frame.grab().toImage();
    EXPECT_TRUE(near(legend.pixelColor(swatchOf(3)), paletteColor(2))) << "the third swatch";
    EXPECT_GT(pixelsOf(legend, inFrame(textOf(3)), paletteColor(2)), 50) << "its text, green";
    EXPECT_EQ(pixelsOf(legend, frame.rect(), paletteColor(1)), 0) << "the second line is hidden";

    auto* bar = frame.findChild<QScrollBar*>(QStringLiteral("VScrolleg"));
    ASSERT_NE(bar, nullptr);
    // Moving the real bar must move the core's canvas too, hence the check of Top. The frame is
    // then grabbed again, as the first picture still shows the third line.
    bar->setValue(0);
    ASSERT_EQ(canon.Legende.Top, 0);
    legend = frame.grab().toImage();
    EXPECT_TRUE(near(legend.pixelColor(swatchOf(1)), paletteColor(0))) << "the first swatch";
    EXPECT_GT(pixelsOf(legend, inFrame(textOf(1)), paletteColor(0)), 50) << "its text, black";
    EXPECT_EQ(pixelsOf(legend, frame.rect(), paletteColor(2)), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, TracedShotsOnScreen,
                         ::testing::Values(QSize(800, 600), QSize(1024, 768)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return testing::screenName(info.param);
                         });

struct PieceOnCanvas {
    PrintedText piece;
    double nextX;  // twips: where the next piece starts, or the canvas ends
};

// The line of the widest values the dialogs allow: 200 m/s, 85 degrees, 5000 g.
std::vector<PieceOnCanvas> widestLine(RunningProgram& program)
{
    Canon& canon = program.canon();
    QTest::mouseClick(&program.button(keys::kTrace), Qt::LeftButton);
    fireAndLand(program, 200, 17, 5);
    std::vector<PieceOnCanvas> pieces;
    // A line drawn on the canvas would escape the measurements, which look at the texts alone.
    // This is not a fatal assertion because those cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(canon.Legende.drawing().lines().empty());
    for (const PrintedText& piece : canon.Legende.drawing().texts()) {
        // Each piece first gets the canvas's right edge as its limit. The loop below replaces it
        // with the start of the following piece, which leaves the edge to the last one. This
        // relies on the texts being stored from left to right.
        pieces.push_back({piece, canon.Legende.Width});
    }
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        pieces[i].nextX = pieces[i + 1].piece.x;
    }
    return pieces;
}

// Measured as the layout measures them, at scale 1, the pieces leave a gap.
TEST(LegendPieces, EndBeforeTheNextOneStarts)
{
    RunningProgram program(QSize(800, 600));
    const std::vector<PieceOnCanvas> pieces = widestLine(program);
    // Also keeps the loop from passing on an empty list.
    ASSERT_EQ(pieces.size(), 12U);
    for (const PieceOnCanvas& on : pieces) {
        // Measure gives pixels and x is in twips: a piece at 300 that is 40 pixels wide ends at
        // 300 + 600 = 900.
        const double width = program.metrics.Measure(on.piece.text, on.piece.font).width * 15;
        EXPECT_LT(on.piece.x + width, on.nextX) << '"' << on.piece.text << '"';
    }
}

class LegendPiecesScaled : public ::testing::TestWithParam<QSize> {};

// Painted one at a time at the screen's scale, no piece's ink reaches the next piece.
TEST_P(LegendPiecesScaled, PaintClearOfTheNextOne)
{
    RunningProgram program(GetParam());
    const double scale = program.frame->viewport().scale();
    const std::vector<PieceOnCanvas> pieces = widestLine(program);
    ASSERT_EQ(pieces.size(), 12U);
    Canon& canon = program.canon();
    QWidget& canvas = widgetNamed(program, "Legende");
    for (const PieceOnCanvas& on : pieces) {
        // Clearing the canvas first leaves this piece alone on it, so any ink found further right
        // is its own and not its neighbour's.
        canon.Legende.Cls();
        canon.Legende.CurrentX = on.piece.x;
        canon.Legende.CurrentY = on.piece.y;
        canon.Legende.Font = on.piece.font;
        canon.Legende.ForeColor = on.piece.color;
        canon.Legende.Print(on.piece.text, program.metrics);
        program.session.settle();
        const QImage image = canvas.grab().toImage();
        const int from = static_cast<int>(std::floor(on.piece.x / 15 * scale));
        // Lower than any column scanned, so a piece that paints nothing fails the assertion after
        // the loop instead of passing as very narrow.
        int rightmostInk = -1;
        for (int x = from; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                // One pixel clearly unlike the background marks the column, and the break goes on
                // to the next column. Later columns overwrite earlier ones, which leaves the
                // rightmost. Fainter traces, within 60 of the window colour, are not counted as
                // ink.
                if (!near(image.pixelColor(x, y), colors::kWindow, 60)) {
                    rightmostInk = x;
                    break;
                }
            }
        }
        ASSERT_GE(rightmostInk, from) << '"' << on.piece.text << "\" painted nothing";
        // Column x reaches to x + 1, so that edge is compared. If the next piece starts at 1500
        // twips and the scale is 1, the limit is 100: ink in column 98 passes and in column 99
        // fails.
        EXPECT_LT(rightmostInk + 1, on.nextX / 15 * scale) << '"' << on.piece.text << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LegendPiecesScaled,
                         ::testing::Values(QSize(800, 600), QSize(1920, 1440), QSize(2880, 2160)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return testing::screenName(info.param);
                         });

}  // namespace
}  // namespace pimo::desktop
