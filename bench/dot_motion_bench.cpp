// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the keys that read every dot cost, for a shot in air beside the same
// shot on the parabola: one long traced shot (g = 1, 200 m/s, 85°, a dot every
// 100 ms), its data rows as Ctrl+C copies them, and the velocity arrows and
// their changes as V and Shift+V lay them out. Each dot keeps its own motion,
// so the air may cost no more than the parabola.

#include <benchmark/benchmark.h>
#include <string>

#include "aiming/angle.h"
#include "fake_ports.h"
#include "range/firing.h"
#include "range/keys.h"
#include "range/toolbar_click.h"
#include "results/legend.h"
#include "results/motion_rows.h"
#include "results/velocity_arrows.h"

namespace pimo {
namespace {

struct LongTracedShot {
    explicit LongTracedShot(double airDensity)
    {
        program.start();
        Canon& canon = program.canon();
        Toolbar1_ButtonClick(canon, canon.Toolbar1.button(keys::kTrace));
        canon.launch.g = 1;
        canon.launch.Vo = 200;
        canon.launch.dt = 100;
        canon.launch.air = airDensity;
        canon.AngleIndex = 17;
        ApplyAngle(canon);
        Toolbar1_ButtonClick(canon, canon.Toolbar1.button(keys::kFeu));
        while (canon.TimeB.Enabled) {
            followFlightTick(canon, TimeB_Timer(canon));
        }
    }

    testing::FakeProgram program;
};

// The air's density in tenths of kg.m-3: 0 is the parabola.
double densityOf(const benchmark::State& state)
{
    return static_cast<double>(state.range(0)) / 10;
}

// The time a dot takes, the figure to compare: the flight in air leaves more dots.
void perDot(benchmark::State& state, std::int16_t dots)
{
    state.counters["s a dot"] = benchmark::Counter(
        dots, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void copyEveryDotsRow(benchmark::State& state)
{
    LongTracedShot shot(densityOf(state));
    const Canon& canon = shot.program.canon();
    std::size_t length = 0;
    for (auto _ : state) {
        const std::string rows = motionRows(canon, RowLayout::Tabbed, ",");
        length = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    if (length < static_cast<std::size_t>(canon.BallIndex) * 10) {
        state.SkipWithError("a row a dot was not written");
    }
    state.counters["dots"] = canon.BallIndex;
    perDot(state, canon.BallIndex);
}
BENCHMARK(copyEveryDotsRow)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond);

void layOutEveryDotsArrows(benchmark::State& state)
{
    LongTracedShot shot(densityOf(state));
    const Canon& canon = shot.program.canon();
    int arrows = 0;
    for (auto _ : state) {
        arrows = 0;
        for (std::int16_t member = 1; member <= canon.BallIndex; ++member) {
            arrows += velocityArrow(canon, member) ? 1 : 0;
            arrows += changeArrow(canon, member) ? 1 : 0;
        }
        benchmark::DoNotOptimize(arrows);
    }
    if (arrows < canon.BallIndex) {
        state.SkipWithError("the dots gave no arrows");
    }
    state.counters["arrows"] = arrows;
    perDot(state, canon.BallIndex);
}
BENCHMARK(layOutEveryDotsArrows)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pimo
