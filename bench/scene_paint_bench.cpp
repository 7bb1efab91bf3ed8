// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A full repaint of the scene strewn with dots, into an opaque image as the
// window is opaque, at the scale of an 800 x 600 screen (1), of a large one
// (2.4) and of a 4K projector (3.6).

#include <benchmark/benchmark.h>
#include <memory>

#include <QImage>
#include <QPainter>

#include "desktop/painting/picture_library.h"
#include "desktop/painting/scene_painter.h"
#include "fake_ports.h"
#include "strewn_scene.h"

namespace pimo::bench {
namespace {

double scaleOf(const benchmark::State& state)
{
    return static_cast<double>(state.range(0)) / 10;
}

QSize sceneSize(double scale)
{
    return (QSizeF(750, 425) * scale).toSize();
}

void paintScene(desktop::ScenePainter& painter, QImage& image)
{
    QPainter device(&image);
    painter.paint(device, image.size());
}

// Repaints with every picture and dot sprite already drawn at this scale, with
// the dots of five long shots in the Earth's field, or in the weakest one.
void repaintScene(benchmark::State& state)
{
    const double scale = scaleOf(state);
    testing::FakeProgram program;
    program.start();
    strewDots(program.canon(), static_cast<std::int16_t>(state.range(1)));
    desktop::PictureLibrary pictures;
    desktop::ScenePainter painter(program.canon(), pictures);
    QImage image(sceneSize(scale), QImage::Format_RGB32);
    for (auto _ : state) {
        paintScene(painter, image);
    }
}
BENCHMARK(repaintScene)
    ->ArgsProduct({{10, 24, 36}, {kTraceDots, 20000}})
    ->Unit(benchmark::kMillisecond);

// The first repaint after the scale changed from 1: every picture and sprite
// is drawn anew at the new size.
void repaintSceneAfterScaleChange(benchmark::State& state)
{
    const double scale = scaleOf(state);
    testing::FakeProgram program;
    program.start();
    strewDots(program.canon());
    QImage before(sceneSize(1), QImage::Format_RGB32);
    QImage image(sceneSize(scale), QImage::Format_RGB32);
    for (auto _ : state) {
        state.PauseTiming();
        auto pictures = std::make_unique<desktop::PictureLibrary>();
        auto painter = std::make_unique<desktop::ScenePainter>(program.canon(), *pictures);
        paintScene(*painter, before);
        state.ResumeTiming();
        paintScene(*painter, image);
        state.PauseTiming();
        painter.reset();
        pictures.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(repaintSceneAfterScaleChange)->Arg(24)->Arg(36)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pimo::bench
