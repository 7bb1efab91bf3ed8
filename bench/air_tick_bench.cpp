// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A flight tick's core work in air beside the same tick on the parabola: the
// tick in air carries the integrated motion on by its time step, a Runge-Kutta
// step per millisecond, so its cost follows the step the pupil chose. Each
// tick advances the flight as the timer does; the flight starts again near
// its beginning now and then, so that the ball stays over the scene.

#include <benchmark/benchmark.h>

#include "fake_ports.h"
#include "range/constants.h"
#include "range/firing.h"
#include "range/toolbar_click.h"

namespace pimo {
namespace {

constexpr float kRestartAfter = 3000;  // ms of flight, well before the ball lands

void tick(benchmark::State& state, double airDensity)
{
    testing::FakeProgram program;
    program.start();
    Canon& canon = program.canon();
    canon.AngleIndex = 9;
    canon.launch.alpha = 9 * 5 * kPi / 180;
    canon.launch.dt = static_cast<float>(state.range(0));
    canon.launch.air = airDensity;
    Toolbar1_ButtonClick(canon, canon.Toolbar1.button("Feu"));
    for (auto _ : state) {
        if (canon.FlightTime > kRestartAfter) {
            canon.FlightTime = 0;
        }
        TimeB_Timer(canon);
        benchmark::DoNotOptimize(canon.boulet[0].Top);
    }
    if (!canon.TimeB.Enabled) {
        state.SkipWithError("the flight ended: the ticks did not all fly");
    }
}

void airFlightTick(benchmark::State& state)
{
    tick(state, 1.2);
}
BENCHMARK(airFlightTick)->Arg(100)->Arg(250)->Arg(2000);

void parabolaFlightTick(benchmark::State& state)
{
    tick(state, 0);
}
BENCHMARK(parabolaFlightTick)->Arg(100)->Arg(250)->Arg(2000);

}  // namespace
}  // namespace pimo
