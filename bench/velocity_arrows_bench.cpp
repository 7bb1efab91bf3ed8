// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The velocity arrows and their changes over five traced shots of some 400
// dots, at the scale of a 4K projector (3.6): turning them on, which lays out
// every arrow and repaints where they stand, and a full repaint with them shown.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "commands/motion_commands.h"
#include "desktop/painting/picture_library.h"
#include "desktop/painting/scene_painter.h"
#include "fake_ports.h"
#include "five_strobes.h"

namespace pimo {
namespace {

constexpr double kProjectorScale = 3.6;

QSize sceneSize()
{
    return (QSizeF(750, 425) * kProjectorScale).toSize();
}

void paintArea(desktop::ScenePainter& painter, QImage& image, const desktop::Repaint& repaint)
{
    QPainter device(&image);
    painter.paint(device, image.size(), repaint.everything ? QRegion(image.rect()) : repaint.area);
}

struct StrobeScene {
    explicit StrobeScene(int shots = 5)
        : painter(program.canon(), pictures), image(sceneSize(), QImage::Format_RGB32)
    {
        program.start();
        bench::traceFiveStrobes(program.canon(), shots);
        (void)painter.sync(image.size(), 1);
        paintArea(painter, image, {true, {}});
    }

    // Toggles a set of arrows and shows the change, as the window does after the key.
    void toggle(MotionCommand command)
    {
        runMotionCommand(program.canon(), command);
        paintArea(painter, image, painter.sync(image.size(), 1));
    }

    testing::FakeProgram program;
    desktop::PictureLibrary pictures;
    desktop::ScenePainter painter;
    QImage image;
};

// Turning both sets of arrows on; turning them off again is not timed.
void turnArrowsOn(benchmark::State& state)
{
    StrobeScene scene;
    for (auto _ : state) {
        scene.toggle(MotionCommand::VelocityArrows);
        scene.toggle(MotionCommand::VelocityChanges);
        state.PauseTiming();
        if (scene.painter.arrows().arrowCount() == 0) {
            state.SkipWithError("no arrow laid out");
            break;
        }
        scene.toggle(MotionCommand::VelocityArrows);
        scene.toggle(MotionCommand::VelocityChanges);
        state.ResumeTiming();
    }
    state.counters["dots"] = scene.program.canon().BallIndex;
}
BENCHMARK(turnArrowsOn)->Unit(benchmark::kMillisecond);

// The whole scene painted again with both sets of arrows shown.
void repaintWithArrows(benchmark::State& state)
{
    StrobeScene scene;
    const QImage without = scene.image.copy();
    scene.toggle(MotionCommand::VelocityArrows);
    scene.toggle(MotionCommand::VelocityChanges);
    for (auto _ : state) {
        paintArea(scene.painter, scene.image, {true, {}});
    }
    if (scene.image == without) {
        state.SkipWithError("the arrows painted nothing");
    }
    state.counters["arrows"] = static_cast<double>(scene.painter.arrows().arrowCount());
}
BENCHMARK(repaintWithArrows)->Unit(benchmark::kMillisecond);

// A dot of the fifth shot added by a flight tick with the arrows shown: its
// own arrows and the previous dot's change are laid out, and only where they
// stand is painted.
void addADotWithArrows(benchmark::State& state)
{
    StrobeScene scene(4);
    Canon& canon = scene.program.canon();
    scene.toggle(MotionCommand::VelocityArrows);
    scene.toggle(MotionCommand::VelocityChanges);
    canon.Vo = 30;
    Toolbar1_ButtonClick(canon, canon.Toolbar1.button("Feu"));
    for (auto _ : state) {
        TimeB_Timer(canon);
        paintArea(scene.painter, scene.image, scene.painter.sync(scene.image.size(), 1));
        if (!canon.TimeB.Enabled) {
            state.SkipWithError("the flight ended");
            break;
        }
    }
}
BENCHMARK(addADotWithArrows)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pimo
