// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The flight's tick handlers alone, on a scene strewn with dots. An untraced
// tick never reads the dots, so it does not grow with them; what a tick costs
// the front-end, which does look at the scene, is measured in the paint
// benchmarks.

#include <benchmark/benchmark.h>

#include "fake_ports.h"
#include "range/constants.h"
#include "range/firing.h"
#include "range/toolbar_click.h"
#include "shell/deliver.h"
#include "strewn_scene.h"

namespace pimo {
namespace {

void flightTick(benchmark::State& state)
{
    testing::FakeProgram program;
    program.start();
    Canon& canon = program.canon();
    bench::strewDots(canon, static_cast<std::int16_t>(state.range(0)));
    Toolbar1_ButtonClick(canon, canon.Toolbar1.button("Feu"));
    for (auto _ : state) {
        canon.FlightTime = 1000;  // stay in the air, over the scene
        TimeB_Timer(canon);
        benchmark::DoNotOptimize(canon.boulet[0].Top);
    }
}
BENCHMARK(flightTick)->Arg(bench::kTraceDots)->Arg(20000);

// A tick of a traced flight, which creates its dot, over the dots of five long
// traced shots. The dots it creates are taken away in batches, untimed, so
// that the scene keeps its dots.
void tracedFlightTick(benchmark::State& state)
{
    testing::FakeProgram program;
    program.start();
    Canon& canon = program.canon();
    bench::strewDots(canon);
    Toolbar1_ButtonClick(canon, canon.Toolbar1.button("Trace"));
    canon.AngleIndex = 9;
    canon.launch.alpha = 9 * 5 * kPi / 180;
    Toolbar1_ButtonClick(canon, canon.Toolbar1.button("Feu"));
    constexpr int kBatch = 256;
    int created = 0;
    for (auto _ : state) {
        canon.FlightTime = 1000;  // stay in the air, over the scene
        TimeB_Timer(canon);
        if (++created == kBatch) {
            state.PauseTiming();
            for (int dot = bench::kTraceDots + 1; dot <= canon.BallIndex; ++dot) {
                canon.boulet.Unload(static_cast<std::int16_t>(dot));
            }
            canon.BallIndex = bench::kTraceDots;
            benchmark::DoNotOptimize(canon.Fond.takeChanges());
            created = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(tracedFlightTick);

// The untraced tick again, through the one way in as the window gives it:
// the guards look at no dot either.
void deliveredFlightTick(benchmark::State& state)
{
    testing::FakeProgram program;
    program.start();
    Canon& canon = program.canon();
    bench::strewDots(canon, static_cast<std::int16_t>(state.range(0)));
    deliver(program.app, ToolbarClick{2});  // "Feu"
    for (auto _ : state) {
        canon.FlightTime = 1000;  // stay in the air, over the scene
        deliver(program.app, TimerTick{0});
        benchmark::DoNotOptimize(canon.boulet[0].Top);
    }
}
BENCHMARK(deliveredFlightTick)->Arg(bench::kTraceDots)->Arg(20000);

}  // namespace
}  // namespace pimo
