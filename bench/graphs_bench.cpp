// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>

#include <QImage>
#include <QWidget>

#include "desktop/graph_window_view.h"
#include "desktop/picture_library.h"
#include "desktop/qt_text_metrics.h"
#include "desktop/viewport.h"
#include "fake_ports.h"
#include "recorded_shots.h"
#include "results/graphs.h"

namespace pimo {
namespace {

// The program with the real text metrics, as the graphs measure their numbers.
struct Program {
    // The field in hundredths of m.s-2: 981 for the Earth, 100 for the weakest.
    explicit Program(std::int64_t field)
    {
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
        benchmark::DoNotOptimize(program.app.canon.graph.drawing().data());
    }
    state.counters["lines and texts"] =
        static_cast<double>(program.app.canon.graph.drawing().size());
    state.SetLabel(fieldLabel(state.range(0)));
}
BENCHMARK(drawGraphs)->Arg(981)->Arg(100)->Unit(benchmark::kMillisecond);

// Opening the graph window as the pupil sees it: the plot drawn, then painted
// at the scale of the layout on the screen.
void drawAndPaintGraphs(benchmark::State& state)
{
    const double scale = static_cast<double>(state.range(0)) / 10;
    Program program(state.range(1));
    desktop::PictureLibrary pictures;
    desktop::WindowlessPainter windowless(pictures);
    QWidget window;
    desktop::GraphWindowView view(program.app.canon, windowless, &window);
    const desktop::Viewport viewport =
        desktop::Viewport::fit(QSizeF(800, 600), QSizeF(800 * scale, 600 * scale));
    auto* plot = window.findChild<QWidget*>(QStringLiteral("graph"));
    for (auto _ : state) {
        program.drawGraphs();
        view.sync(viewport);
        QImage image(plot->size(), QImage::Format_ARGB32_Premultiplied);
        plot->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel("scale " + std::to_string(scale).substr(0, 3) + ", " +
                   fieldLabel(state.range(1)));
}
BENCHMARK(drawAndPaintGraphs)
    ->Args({10, 981})
    ->Args({24, 981})
    ->Args({24, 100})
    ->Args({36, 100})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pimo
