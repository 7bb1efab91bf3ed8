// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <string>

#include <QColor>
#include <QImage>
#include <QWidget>

#include "desktop/painting/picture_library.h"
#include "desktop/painting/qt_text_metrics.h"
#include "desktop/painting/viewport.h"
#include "desktop/views/graph_window_view.h"
#include "fake_ports.h"
#include "recorded_shots.h"
#include "results/graphs.h"

namespace pimo {
namespace {

// The program with the real text metrics, as the graphs measure their numbers.
struct Program {
    // The field in hundredths of m.s-2: 981 for the Earth, 100 for the weakest;
    // on a screen of `devicePixels` to a pixel of the layout.
    explicit Program(std::int64_t field, double devicePixels = 1)
    {
        display.devicePixelsPerPixel = devicePixels;
        StartUp(app);
        app.canon.g = static_cast<float>(static_cast<double>(field) / 100);
        // Five shots at the top speed around 45 degrees: the widest plot, the longest curves.
        testing::recordShots(app.canon, {{200, 45}, {200, 40}, {200, 50}, {200, 35}, {200, 55}});
    }

    void drawGraphs()
    {
        app.canon.graph.Cls();
        DrawGraphs(app.canon);
    }

    testing::FakeDisplay display{800, 600};
    desktop::QtTextMetrics metrics;
    testing::FakeMessageBox messages;
    testing::FakeLocale locale;
    testing::FakeDataOut dataOut;
    Application app{Ports{display, metrics, messages, locale, dataOut}};
};

std::string fieldLabel(std::int64_t field)
{
    return "g " + std::to_string(field / 100) + "." + std::to_string(field % 100 / 10) +
           std::to_string(field % 10);
}

void drawGraphs(benchmark::State& state)
{
    Program program(state.range(0));
    for (auto _ : state) {
        program.drawGraphs();
        benchmark::DoNotOptimize(program.app.canon.graph.drawing().lines().data());
    }
    state.counters["lines and texts"] =
        static_cast<double>(program.app.canon.graph.drawing().size());
    state.SetLabel(fieldLabel(state.range(0)));
}
BENCHMARK(drawGraphs)->Arg(981)->Arg(100)->Unit(benchmark::kMillisecond);

// The graph window of the program at a scale, shown in a window of its own.
struct ShownGraphs {
    ShownGraphs(double scale, std::int64_t field)
        : program(field, scale),
          windowless(pictures),
          view(program.app.canon, windowless, &window),
          viewport(desktop::Viewport::fit(QSizeF(800, 600), QSizeF(800 * scale, 600 * scale))),
          plot(window.findChild<QWidget*>(QStringLiteral("graph")))
    {
    }

    // Paints the plot as the screen shows it, into an image that stands for the
    // screen and, as the screen, is there before.
    void paint()
    {
        view.sync(viewport);
        if (image.size() != plot->size()) {
            image = QImage(plot->size(), QImage::Format_RGB32);
        }
        plot->render(&image);
    }

    // Pixels of the last painting in a shot's colour other than black, which
    // the ticks and numbers share with the first curve: the ones not grey.
    [[nodiscard]] double curvePixels() const
    {
        double pixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                pixels += pixel.red() != pixel.green() || pixel.green() != pixel.blue() ? 1 : 0;
            }
        }
        return pixels;
    }

    // Tells what the benchmark painted; false, and the benchmark skipped, for nothing.
    bool report(benchmark::State& state, std::int64_t field)
    {
        const double pixels = curvePixels();
        state.counters["kept lines"] =
            static_cast<double>(program.app.canon.graph.drawing().lines().size());
        state.counters["curve pixels"] = pixels;
        state.SetLabel("scale " + std::to_string(viewport.scale()).substr(0, 3) + ", " +
                       fieldLabel(field));
        if (pixels == 0) {
            state.SkipWithError("no curve was painted");
            return false;
        }
        return true;
    }

    Program program;
    desktop::PictureLibrary pictures;
    desktop::WindowlessPainter windowless;
    QWidget window;
    desktop::GraphWindowView view;
    desktop::Viewport viewport;
    QWidget* plot;
    QImage image;
};

double scaleOf(const benchmark::State& state)
{
    return static_cast<double>(state.range(0)) / 10;
}

// Opening the graph window as the pupil sees it: the plot drawn, then painted
// at the scale of the layout on the screen, in the fields of the weakest
// planet the dialog allows, the Earth and the strongest.
void drawAndPaintGraphs(benchmark::State& state)
{
    ShownGraphs shown(scaleOf(state), state.range(1));
    for (auto _ : state) {
        shown.program.drawGraphs();
        shown.paint();
        benchmark::DoNotOptimize(shown.image.constBits());
    }
    shown.report(state, state.range(1));
}

void scalesAndFields(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Args({10, 981});
    for (const std::int64_t scale : {24, 36}) {
        for (const std::int64_t field : {100, 981, 2500}) {
            benchmark->Args({scale, field});
        }
    }
    benchmark->Unit(benchmark::kMillisecond);
}
BENCHMARK(drawAndPaintGraphs)->Apply(scalesAndFields);

// The floor the opening is measured against: the same five curves alone,
// each drawn as chords of one device pixel across, and painted.
void drawAndPaintPixelChords(benchmark::State& state)
{
    ShownGraphs shown(scaleOf(state), state.range(1));
    Canon& canon = shown.program.app.canon;
    shown.program.drawGraphs();
    PictureBox& graph = canon.graph;
    const float width = graph.ScaleWidth;
    const double chord = width / (graph.Width / 15 * scaleOf(state));
    for (auto _ : state) {
        graph.Cls();
        for (std::size_t shot = 1; shot <= static_cast<std::size_t>(canon.ShotCount); ++shot) {
            const double alpha = canon.ShotAlpha[shot];
            const double fall = 2 * std::pow(std::cos(alpha) * canon.ShotVo[shot], 2);
            const double g = canon.ShotG[shot];
            graph.CurrentX = 0;
            graph.CurrentY = 0;
            for (double x = chord; x <= width; x += chord) {
                const double z = x * std::tan(alpha) - g * x * x / fall;
                if (z < -1) {
                    break;
                }
                graph.DrawLine(graph.CurrentX, graph.CurrentY, static_cast<float>(x),
                               static_cast<float>(z),
                               paletteColor(static_cast<std::int16_t>(shot - 1)));
            }
        }
        shown.paint();
        benchmark::DoNotOptimize(shown.image.constBits());
    }
    shown.report(state, state.range(1));
}
BENCHMARK(drawAndPaintPixelChords)->Apply(scalesAndFields);

}  // namespace
}  // namespace pimo
