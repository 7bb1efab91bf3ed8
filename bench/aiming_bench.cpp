// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's work for one pointer event of a drag, or one key that aims,
// without the front-end.

#include <benchmark/benchmark.h>

#include "aiming/angle.h"
#include "aiming/vector_drag.h"
#include "commands/keyboard.h"
#include "fake_ports.h"
#include "range/toolbar_click.h"

namespace pimo {
namespace {

// The overlay shown with the cannon at `position`.
void showOverlayAt(Canon& canon, std::int16_t position)
{
    Toolbar1_ButtonClick(canon, canon.Toolbar1.button("Axes"));
    canon.AngleIndex = position;
    ApplyAngle(canon);
}

// At 90° with the overlay shown, every move inside the last band destroys and
// makes again all 102 arc dots. The picture box's notes of what changed are
// taken after each event, as the front-end does.
void cannonDragMoveAtNinetyDegrees(benchmark::State& state)
{
    testing::FakeProgram program;
    program.start();
    Canon& canon = program.canon();
    showOverlayAt(canon, 18);
    ICanon_MouseDown(canon, 100, 500);
    float x = 10;
    for (auto _ : state) {
        x = 40 - x;  // 10 and 30 twips, both in the band of 90°
        ICanon_MouseMove(canon, x, 500);
        state.PauseTiming();
        benchmark::DoNotOptimize(canon.Fond.takeChanges());
        state.ResumeTiming();
    }
    state.counters["arc dots"] = canon.ArcDotCount;
}
BENCHMARK(cannonDragMoveAtNinetyDegrees);

void vectorDragMove(benchmark::State& state)
{
    testing::FakeProgram program;
    program.start();
    Canon& canon = program.canon();
    Toolbar1_ButtonClick(canon, canon.Toolbar1.button("Axes"));
    Fond_MouseDown(canon, 111, 29.5F);
    float x = 140;
    for (auto _ : state) {
        x = 300 - x;  // 140 and 160 in turn: vectors 79 and 99 long
        Fond_MouseMove(canon, x, 100);
        benchmark::DoNotOptimize(canon.Fond.takeChanges());
    }
}
BENCHMARK(vectorDragMove);

// Flèche haut and bas in turn between 85° and 90° with the overlay shown: 93
// and 102 arc dots made again each time.
void angleKeyNearNinetyDegrees(benchmark::State& state)
{
    testing::FakeProgram program;
    program.start();
    Canon& canon = program.canon();
    showOverlayAt(canon, 17);
    bool up = false;
    for (auto _ : state) {
        up = !up;
        Canon_KeyDown(canon, up ? Key::Up : Key::Down, false, false);
        benchmark::DoNotOptimize(canon.Fond.takeChanges());
    }
}
BENCHMARK(angleKeyNearNinetyDegrees);

}  // namespace
}  // namespace pimo
