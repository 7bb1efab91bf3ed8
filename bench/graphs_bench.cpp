#include <benchmark/benchmark.h>

#include <QApplication>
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
    Program()
    {
        StartUp(app);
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
    Application app{Ports{display, metrics, messages, locale}};
};

void drawGraphs(benchmark::State& state)
{
    Program program;
    for (auto _ : state) {
        program.drawGraphs();
        benchmark::DoNotOptimize(program.app.canon.graph.drawing().data());
    }
    state.counters["lines and texts"] =
        static_cast<double>(program.app.canon.graph.drawing().size());
}
BENCHMARK(drawGraphs)->Unit(benchmark::kMillisecond);

// Opening the graph window as the pupil sees it: the plot drawn, then painted
// at the scale of the layout on the screen.
void drawAndPaintGraphs(benchmark::State& state)
{
    const double scale = static_cast<double>(state.range(0)) / 10;
    Program program;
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
    state.SetLabel("scale " + std::to_string(scale).substr(0, 3));
}
BENCHMARK(drawAndPaintGraphs)->Arg(10)->Arg(24)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pimo

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
