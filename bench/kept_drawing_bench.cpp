// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A graph with a large kept drawing: the sync after an event that leaves it
// alone, its repaint, and its repaint after one more line.

#include <benchmark/benchmark.h>
#include <cmath>

#include <QImage>
#include <QPainter>

#include "desktop/painting/qt_text_metrics.h"
#include "desktop/painting/viewport.h"
#include "desktop/views/picture_box_view.h"
#include "fake_ports.h"

namespace pimo::bench {
namespace {

constexpr int kKeptLines = 40'000;

// Parabolas of many shots and their tick numbers, in metres, 40,000 lines in all.
void plot(PictureBox& graph, const TextMetrics& metrics)
{
    graph.Scale(-5, 105, 105, -5);
    for (int value = 0; value <= 100; value += 10) {
        graph.CurrentX = static_cast<float>(value);
        graph.CurrentY = -1;
        graph.Print(std::to_string(value), metrics);
    }
    constexpr int kShots = 100;
    constexpr int kSteps = kKeptLines / kShots;
    for (int shot = 0; shot < kShots; ++shot) {
        const double range = 20 + 0.8 * shot;
        for (int step = 0; step < kSteps; ++step) {
            const auto height = [range](double x) {
                return 4 * 60 * x * (range - x) / (range * range);
            };
            const double x1 = range * step / kSteps;
            const double x2 = range * (step + 1) / kSteps;
            graph.DrawLine(static_cast<float>(x1), static_cast<float>(height(x1)),
                           static_cast<float>(x2), static_cast<float>(height(x2)),
                           paletteColor(static_cast<std::int16_t>(shot % 5)));
        }
    }
}

// The plot `graph` of the 800 x 600 layout at `scale`, filled with the plot.
struct ShownGraph {
    explicit ShownGraph(double scale)
        : viewport(desktop::Viewport::fit(QSizeF(800, 600), QSizeF(800, 600) * scale)),
          windowless(pictures),
          view(program.canon().graph, windowless, nullptr)
    {
        program.start();
        plot(program.canon().graph, metrics);
        view.sync(viewport);
        image = QImage(view.size(), QImage::Format_RGB32);
        view.render(&image);
    }

    testing::FakeProgram program;
    desktop::QtTextMetrics metrics;
    desktop::Viewport viewport;
    desktop::PictureLibrary pictures;
    desktop::WindowlessPainter windowless;
    desktop::PictureBoxView view;
    QImage image;
};

double scaleOf(const benchmark::State& state)
{
    return static_cast<double>(state.range(0)) / 10;
}

void keptDrawingSync(benchmark::State& state)
{
    ShownGraph shown(scaleOf(state));
    for (auto _ : state) {
        shown.view.sync(shown.viewport);
    }
}
BENCHMARK(keptDrawingSync)->Arg(24)->Arg(36)->Unit(benchmark::kMicrosecond);

void keptDrawingRepaint(benchmark::State& state)
{
    ShownGraph shown(scaleOf(state));
    for (auto _ : state) {
        shown.view.render(&shown.image);
    }
}
BENCHMARK(keptDrawingRepaint)->Arg(24)->Arg(36)->Unit(benchmark::kMillisecond);

// The graph drawn again after one more line: the work of the first repaint of a change.
void keptDrawingRepaintAfterALine(benchmark::State& state)
{
    ShownGraph shown(scaleOf(state));
    PictureBox& graph = shown.program.canon().graph;
    for (auto _ : state) {
        graph.DrawLine(0, 0, 100, 100, colors::kBlack);
        shown.view.sync(shown.viewport);
        shown.view.render(&shown.image);
    }
}
BENCHMARK(keptDrawingRepaintAfterALine)->Arg(24)->Arg(36)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pimo::bench
