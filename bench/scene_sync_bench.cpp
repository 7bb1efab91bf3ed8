// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What one tick of a flight costs the front-end on a scene strewn with dots:
// the sync that follows the handler, the area it repaints, and the whole tick
// from the timer to the painted frame.

#include <benchmark/benchmark.h>
#include <chrono>

#include "desktop/painting/picture_library.h"
#include "range/firing.h"
#include "shown_program.h"
#include "strewn_scene.h"

namespace pimo::bench {
namespace {

using testing::RepaintedArea;
using testing::ShownProgram;

QSize screenOf(const benchmark::State& state)
{
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

// The untraced ball over the dots, one tick's flight on or back, so that every
// tick moves it and it never leaves the scene.
void moveOn(Canon& canon, std::int64_t tick)
{
    canon.FlightTime = 1000 + static_cast<float>(tick % 2) * canon.dt;
}

// The scene shown on the benchmark's screen, strewn with dots unless its third
// argument is 0, the ball in the air over it.
void startFlight(benchmark::State& state, ShownProgram& shown, desktop::PictureLibrary& pictures)
{
    if (state.range(2) != 0) {
        strewDots(shown.canon());
    }
    shown.show(screenOf(state), pictures);
    shown.fire();
    shown.paintNow();
    if (!shown.canon().TimeB.Enabled) {
        state.SkipWithError("the ball is not in the air");
    }
}

void syncAfterTick(benchmark::State& state)
{
    desktop::PictureLibrary pictures;
    ShownProgram shown;
    startFlight(state, shown, pictures);
    std::int64_t tick = 0;
    for (auto _ : state) {
        moveOn(shown.canon(), ++tick);
        TimeB_Timer(shown.canon());
        const auto start = std::chrono::steady_clock::now();
        shown.frame->canonView()->sync();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
        shown.paintNow();
    }
}
BENCHMARK(syncAfterTick)
    ->ArgNames({"width", "height", "dots"})
    ->Args({800, 600, 1})
    ->Args({3840, 2160, 0})
    ->Args({3840, 2160, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// From the timer's timeout to the frame painted: the handler, the sync and the repaint.
void tickToFrame(benchmark::State& state)
{
    desktop::PictureLibrary pictures;
    ShownProgram shown;
    startFlight(state, shown, pictures);
    QWidget& scene = shown.scene();
    RepaintedArea repainted(scene);
    std::int64_t tick = 0;
    for (auto _ : state) {
        moveOn(shown.canon(), ++tick);
        shown.session.timers().tick(ShownProgram::kTimeB);
        shown.paintNow();
    }
    const double scenePixels = static_cast<double>(scene.width()) * scene.height();
    state.counters["scenePercent"] = benchmark::Counter(100 * repainted.pixels / scenePixels /
                                                        static_cast<double>(state.iterations()));
}
BENCHMARK(tickToFrame)
    ->ArgNames({"width", "height", "dots"})
    ->Args({800, 600, 1})
    ->Args({3840, 2160, 0})
    ->Args({3840, 2160, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pimo::bench
