// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The velocity arrows and their changes over five traced shots, of some 400
// dots each at a step of 100 ms and of some 5,800 at 7 ms, near the dots'
// guard, on a scene 3840 pixels wide: turning them on, which lays out the
// arrows and repaints where they stand, with the memory they then hold; a
// full repaint with them shown; a flight tick with them shown.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>

#include "commands/motion_commands.h"
#include "desktop/painting/picture_library.h"
#include "desktop/painting/scene_painter.h"
#include "fake_ports.h"
#include "five_strobes.h"
#include "process_probe.h"

namespace pimo {
namespace {

constexpr double kScale4K = 3840.0 / 750;

QSize sceneSize()
{
    return (QSizeF(750, 425) * kScale4K).toSize();
}

void paintArea(desktop::ScenePainter& painter, QImage& image, const desktop::Repaint& repaint)
{
    QPainter device(&image);
    painter.paint(device, image.size(), repaint.everything ? QRegion(image.rect()) : repaint.area);
}

struct StrobeScene {
    explicit StrobeScene(std::int16_t step, int shots = 5)
        : painter(program.canon(), pictures), image(sceneSize(), QImage::Format_RGB32)
    {
        program.start();
        bench::traceFiveStrobes(program.canon(), shots, step);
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

std::int16_t stepOf(const benchmark::State& state)
{
    return static_cast<std::int16_t>(state.range(0));
}

// Turning both sets of arrows on; turning them off again is not timed. The
// memory is what the process holds more with both sets shown.
void turnArrowsOn(benchmark::State& state)
{
    StrobeScene scene(stepOf(state));
    const double before = bench::residentMebibytes(getpid());
    scene.toggle(MotionCommand::VelocityArrows);
    scene.toggle(MotionCommand::VelocityChanges);
    state.counters["arrowsMiB"] = bench::residentMebibytes(getpid()) - before;
    scene.toggle(MotionCommand::VelocityArrows);
    scene.toggle(MotionCommand::VelocityChanges);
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
BENCHMARK(turnArrowsOn)->Arg(100)->Arg(7)->Unit(benchmark::kMillisecond);

// Turning the velocities alone on; turning them off again is not timed.
void turnVelocitiesOn(benchmark::State& state)
{
    StrobeScene scene(stepOf(state));
    for (auto _ : state) {
        scene.toggle(MotionCommand::VelocityArrows);
        state.PauseTiming();
        if (scene.painter.arrows().arrowCount() == 0) {
            state.SkipWithError("no arrow laid out");
            break;
        }
        scene.toggle(MotionCommand::VelocityArrows);
        state.ResumeTiming();
    }
    state.counters["dots"] = scene.program.canon().BallIndex;
}
BENCHMARK(turnVelocitiesOn)->Arg(100)->Arg(7)->Unit(benchmark::kMillisecond);

// The whole scene painted again with both sets of arrows shown.
void repaintWithArrows(benchmark::State& state)
{
    StrobeScene scene(stepOf(state));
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
BENCHMARK(repaintWithArrows)->Arg(100)->Arg(7)->Unit(benchmark::kMillisecond);

// A dot of the fifth shot added by a flight tick with the arrows shown: its
// own arrows and the previous dot's change are laid out, and only where they
// stand is painted.
void addADotWithArrows(benchmark::State& state)
{
    StrobeScene scene(stepOf(state), 4);
    Canon& canon = scene.program.canon();
    scene.toggle(MotionCommand::VelocityArrows);
    scene.toggle(MotionCommand::VelocityChanges);
    canon.launch.Vo = 30;
    Toolbar1_ButtonClick(canon, canon.Toolbar1.button("Feu"));
    for (auto _ : state) {
        TimeB_Timer(canon);
        const desktop::Repaint repaint = scene.painter.sync(scene.image.size(), 1);
        if (repaint.area.isEmpty() && !repaint.everything) {
            state.SkipWithError("the tick painted nothing");
            break;
        }
        paintArea(scene.painter, scene.image, repaint);
        if (!canon.TimeB.Enabled) {
            state.SkipWithError("the flight ended");
            break;
        }
    }
}
BENCHMARK(addADotWithArrows)->Arg(100)->Arg(7)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pimo
