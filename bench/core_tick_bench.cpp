#include <benchmark/benchmark.h>

#include "fake_ports.h"
#include "range/constants.h"
#include "range/firing.h"
#include "range/toolbar_click.h"

namespace pimo {
namespace {

constexpr std::int16_t kDotsOnScene = 2000;

// A scene strewn with the dots of five long traced shots: 2000 in the Earth's
// field, 20,000 in the weakest one.
void strewDots(Canon& canon, std::int16_t dots)
{
    for (std::int16_t i = 1; i <= dots; ++i) {
        Shape& dot = canon.boulet.Load(i);
        dot.Left = static_cast<float>(i % 750);
        dot.Top = static_cast<float>(i % 425);
        dot.Visible = true;
        canon.Fond.BringToFront(dot);
    }
    canon.BallIndex = dots;
}

void flightTick(benchmark::State& state)
{
    testing::FakeProgram program;
    program.start();
    Canon& canon = program.canon();
    strewDots(canon, static_cast<std::int16_t>(state.range(0)));
    Toolbar1_ButtonClick(canon, canon.Toolbar1.button("Feu"));
    for (auto _ : state) {
        canon.FlightTime = 1000;  // stay in the air, over the scene
        TimeB_Timer(canon);
        benchmark::DoNotOptimize(canon.boulet[0].Top);
    }
}
BENCHMARK(flightTick)->Arg(kDotsOnScene)->Arg(20000);

// A tick of a traced flight, which creates its dot, over the dots of five long
// traced shots. The dots it creates are taken away in batches, untimed, so
// that the scene keeps its 2,000 dots.
void tracedFlightTick(benchmark::State& state)
{
    testing::FakeProgram program;
    program.start();
    Canon& canon = program.canon();
    strewDots(canon, kDotsOnScene);
    Toolbar1_ButtonClick(canon, canon.Toolbar1.button("Trace"));
    canon.AngleIndex = 9;
    canon.alpha = 9 * 5 * kPi / 180;
    Toolbar1_ButtonClick(canon, canon.Toolbar1.button("Feu"));
    constexpr int kBatch = 256;
    int created = 0;
    for (auto _ : state) {
        canon.FlightTime = 1000;  // stay in the air, over the scene
        TimeB_Timer(canon);
        if (++created == kBatch) {
            state.PauseTiming();
            for (int dot = kDotsOnScene + 1; dot <= canon.BallIndex; ++dot) {
                canon.boulet.Unload(static_cast<std::int16_t>(dot));
            }
            canon.BallIndex = kDotsOnScene;
            benchmark::DoNotOptimize(canon.Fond.takeChanges());
            created = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(tracedFlightTick);

}  // namespace
}  // namespace pimo
