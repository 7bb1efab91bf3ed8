#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "desktop/picture_library.h"
#include "desktop/scene_painter.h"
#include "fake_ports.h"

namespace pimo {
namespace {

// One full repaint of the scene with the dots of five long traced shots, at
// the scale of an 800 x 600 screen (1), of a large one (2.4) and of a 4K
// projector (3.6): 2000 dots in the Earth's field, 20,000 in the weakest one.
void repaintScene(benchmark::State& state)
{
    const double scale = static_cast<double>(state.range(0)) / 10;
    const auto dots = static_cast<std::int16_t>(state.range(1));
    testing::FakeProgram program;
    program.start();
    Canon& canon = program.canon();
    for (std::int16_t i = 1; i <= dots; ++i) {
        Shape& dot = canon.boulet.Load(i);
        dot.Left = static_cast<float>((i * 7) % 750);
        dot.Top = static_cast<float>(20 + (i * 13) % 400);
        dot.FillColor = paletteColor(static_cast<std::int16_t>(i % 5));
        dot.BorderColor = dot.FillColor;
        dot.Visible = true;
        canon.Fond.BringToFront(dot);
    }
    desktop::PictureLibrary pictures;
    desktop::ScenePainter painter(pictures);
    const QSizeF size(750 * scale, 425 * scale);
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter device(&image);
        painter.paint(device, canon, size);
    }
    state.SetLabel("scale " + std::to_string(scale).substr(0, 3) + ", " + std::to_string(dots) +
                   " dots");
}
BENCHMARK(repaintScene)
    ->Args({10, 2000})
    ->Args({24, 2000})
    ->Args({24, 20000})
    ->Args({36, 20000})
    ->Unit(benchmark::kMillisecond);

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
