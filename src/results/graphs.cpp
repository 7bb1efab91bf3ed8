// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/graphs.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "range/launches.h"
#include "range/motion.h"
#include "range/recorded_shot.h"
#include "range/trajectory.h"
#include "results/graph_steps.h"
#include "results/shot_table.h"
#include "ui/number_text.h"

namespace pimo {

namespace {

// A curve stops once it has fallen this far below its launch point, well under the plot.
constexpr double kCurveEnd = -1;
constexpr double kCurveStep = 0.5;  // metres, the finest step of a curve

// A value as the print command writes a number: a blank in place of its sign,
// the number, a blank.
std::string printedNumber(double value, const std::string& decimalSeparator)
{
    return " " + numberText(value, decimalSeparator) + " ";
}

void drawTicks(Canon& canon, float width, float height)
{
    PictureBox& graph = canon.graph;
    const TextMetrics& metrics = canon.ports.textMetrics;
    const std::string separator = canon.ports.locale.DecimalSeparator();
    const Color ink = graph.ForeColor;
    const double w = width;
    const double h = height;

    const TickSteps across = stepsFor(kWidthSteps, width);
    for (double x = across.numbered; x <= w; x += across.numbered) {
        graph.DrawLine(static_cast<float>(x), 0, static_cast<float>(x), static_cast<float>(h / 80),
                       ink);
        graph.CurrentX = static_cast<float>(x - w / 120);
        graph.CurrentY = static_cast<float>(h / 80 + h / 35);
        graph.Print(printedNumber(x, separator), metrics);
    }
    for (double x = across.small; x <= w; x += across.small) {
        graph.DrawLine(static_cast<float>(x), 0, static_cast<float>(x), static_cast<float>(h / 130),
                       ink);
    }

    const TickSteps up = stepsFor(kHeightSteps, height);
    for (double z = up.numbered; z <= h; z += up.numbered) {
        graph.DrawLine(0, static_cast<float>(z), static_cast<float>(w / 150), static_cast<float>(z),
                       ink);
        graph.CurrentX = static_cast<float>(w / 150 - w / 235);
        graph.CurrentY = static_cast<float>(z + h / 85);
        graph.Print(printedNumber(z, separator), metrics);
    }
    for (double z = up.small; z <= h; z += up.small) {
        graph.DrawLine(0, static_cast<float>(z), static_cast<float>(w / 300), static_cast<float>(z),
                       ink);
    }
}

// A shot in air follows its integrated path, in chords of `spacing` metres.
void drawAirCurve(PictureBox& graph, const Motion& motion, double spacing, Color color)
{
    const std::vector<ScenePoint> path = motion.path(spacing, -kCurveEnd, graph.ScaleWidth);
    for (std::size_t i = 1; i < path.size(); ++i) {
        graph.DrawLine(static_cast<float>(path[i - 1].x), static_cast<float>(path[i - 1].z),
                       static_cast<float>(path[i].x), static_cast<float>(path[i].z), color);
    }
}

}  // namespace

void DrawGraphs(Canon& canon)
{
    canon.Graphefond.Visible = true;
    double highest = 0;
    double farthest = 0;
    for (const RecordedShot& shot : canon.shots) {
        if (highest < shot.Height) {
            highest = shot.Height;
        }
        if (farthest < shot.Range) {
            farthest = shot.Range;
        }
    }

    // Room to the right of the farthest landing point and above the highest apex.
    PictureBox& graph = canon.graph;
    graph.Scale(0, static_cast<float>(highest + highest / 20),
                static_cast<float>(farthest + farthest / 10), 0);
    // Everything after works on the scale as the plot holds it, in single precision.
    drawTicks(canon, graph.ScaleWidth, -graph.ScaleHeight);
    DrawGraphCurves(canon);
    DrawShotTable(canon);
}

namespace {

// How much the slope of a path changes in a metre.
double bendOf(const PathOverDistance& path)
{
    return 2 * path.g / path.fall;
}

// The metres of the plot in one device pixel, across and down.
struct PlotPixel {
    double across;
    double down;
};

PlotPixel plotPixel(const PictureBox& graph, const Display& display)
{
    const double devicePixels = display.DevicePixelsPerPixel();
    return {graph.ScaleWidth / (graph.Width / display.TwipsPerPixelX() * devicePixels),
            -graph.ScaleHeight / (graph.Height / display.TwipsPerPixelY() * devicePixels)};
}

// How many half-metre steps a chord of the curve spans: about as many as make
// a device pixel across, and few enough that the chord strays at most half a
// device pixel from the parabola (a chord of length s strays bend s^2 / 8).
// A whole number of them keeps the chords' ends on the half-metre points.
double stepsPerChord(const PathOverDistance& path, PlotPixel pixel)
{
    const double straight = std::sqrt(4 * pixel.down / bendOf(path));
    const double steps =
        std::min(std::round(pixel.across / kCurveStep), std::floor(straight / kCurveStep));
    return std::isfinite(steps) ? std::max(1.0, steps) : 1.0;
}

// The path in air is no parabola whose bend is known: its chords are about a
// device pixel long, across or down, and never finer than the parabola's steps.
double airSpacing(PlotPixel pixel)
{
    return std::max(kCurveStep, std::min(pixel.across, pixel.down));
}

// Draws the curve in chords of `stride`, up to where the half-metre steps end
// it: the last point above the curve's end, or the plot's right edge.
void drawCurve(PictureBox& graph, const PathOverDistance& path, double stride, Color color)
{
    const double width = graph.ScaleWidth;
    double previousX = 0;
    double previousZ = 0;
    const auto drawTo = [&](double x, double z) {
        graph.DrawLine(static_cast<float>(previousX), static_cast<float>(previousZ),
                       static_cast<float>(x), static_cast<float>(z), color);
        previousX = x;
        previousZ = z;
    };
    const double chord = kCurveStep * stride;
    for (double x = chord; x <= width; x += chord) {
        const double z = heightAtDistance(path, x);
        if (z < kCurveEnd) {
            break;
        }
        drawTo(x, z);
    }
    // The last stretch in half-metre steps, so that the curve ends where it always did.
    for (double x = previousX + kCurveStep; x <= width; x += kCurveStep) {
        const double z = heightAtDistance(path, x);
        if (z < kCurveEnd) {
            break;
        }
        drawTo(x, z);
    }
}

// The time between two points of a piece of a shot changed in flight, in ms.
constexpr double kPieceStep = 10;

// A shot changed in flight drew one piece of path for each of its conditions,
// each flown from the launch point at the flight's own time, as its dots were:
// the path it drew, in pieces, up to where the half-metre steps end a curve.
void drawPieces(PictureBox& graph, const RecordedShot& shot, Color color)
{
    struct Piece {
        double from;  // ms after the launch
        Motion motion;
    };
    std::vector<Piece> pieces{{0, shot.motion}};
    for (const InFlightChange& change : shot.changes) {
        pieces.push_back({change.t * 1000, Motion(launchFromOrigin(change.settings))});
    }
    const double width = graph.ScaleWidth;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Motion& motion = pieces[i].motion;
        const double to = i + 1 < pieces.size() ? pieces[i + 1].from : HUGE_VAL;
        ScenePoint previous = motion.at(pieces[i].from).position;
        for (double t = pieces[i].from + kPieceStep; t - kPieceStep < to; t += kPieceStep) {
            const ScenePoint point = motion.at(std::min(t, to)).position;
            if (point.z < kCurveEnd || point.x > width) {
                return;
            }
            graph.DrawLine(static_cast<float>(previous.x), static_cast<float>(previous.z),
                           static_cast<float>(point.x), static_cast<float>(point.z), color);
            previous = point;
        }
    }
}

}  // namespace

void DrawGraphCurves(Canon& canon)
{
    PictureBox& graph = canon.graph;
    const PlotPixel pixel = plotPixel(graph, canon.ports.display);
    for (const RecordedShot& shot : canon.shots) {
        const Color color = paletteColor(shot.color);
        if (!shot.changes.empty()) {
            drawPieces(graph, shot, color);
        } else if (const std::optional<ClosedForms> closed = shot.motion.equations()) {
            const PathOverDistance& path = closed->overDistance;
            drawCurve(graph, path, stepsPerChord(path, pixel), color);
        } else {
            drawAirCurve(graph, shot.motion, airSpacing(pixel), color);
        }
    }
}

}  // namespace pimo
