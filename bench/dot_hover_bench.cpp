// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The readout of the dot under a resting pointer, over five traced shots of
// some 400 dots: it looks at the few dots near the pointer, however many the
// scene holds.

#include <benchmark/benchmark.h>

#include "fake_ports.h"
#include "five_strobes.h"
#include "range/dot_stamp.h"
#include "results/dot_readout.h"

namespace pimo {
namespace {

void hoverOverADot(benchmark::State& state)
{
    testing::FakeProgram program;
    program.start();
    Canon& canon = program.canon();
    bench::traceFiveStrobes(canon);
    // A dot halfway up the third shot, a pixel off its middle.
    ScenePoint point = dotCentre(canon.boulet[static_cast<std::int16_t>(canon.BallIndex / 2)]);
    point.x += 1;
    for (auto _ : state) {
        std::optional<std::string> tip = dotTipAt(canon, point);
        if (!tip) {
            state.SkipWithError("no dot under the pointer");
            break;
        }
        benchmark::DoNotOptimize(tip);
    }
    state.counters["dots"] = canon.BallIndex;
}
BENCHMARK(hoverOverADot);

void hoverOverNothing(benchmark::State& state)
{
    testing::FakeProgram program;
    program.start();
    Canon& canon = program.canon();
    bench::traceFiveStrobes(canon);
    for (auto _ : state) {
        benchmark::DoNotOptimize(dotTipAt(canon, {700, 400}));
    }
    state.counters["dots"] = canon.BallIndex;
}
BENCHMARK(hoverOverNothing);

}  // namespace
}  // namespace pimo
