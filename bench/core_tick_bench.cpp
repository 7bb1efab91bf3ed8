#include <benchmark/benchmark.h>

#include "fake_ports.h"
#include "range/firing.h"
#include "range/toolbar_click.h"

namespace pimo {
namespace {

constexpr std::int16_t kDotsOnScene = 2000;

// A scene strewn with the dots of five long traced shots.
void strewDots(Canon& canon)
{
    for (std::int16_t i = 1; i <= kDotsOnScene; ++i) {
        Shape& dot = canon.boulet.Load(i);
        dot.Left = static_cast<float>(i % 750);
        dot.Top = static_cast<float>(i % 425);
        dot.Visible = true;
        canon.Fond.BringToFront(dot);
    }
    canon.BallIndex = kDotsOnScene;
}

void flightTick(benchmark::State& state)
{
    testing::FakeProgram program;
    program.start();
    Canon& canon = program.canon();
    strewDots(canon);
    Toolbar1_ButtonClick(canon, canon.Toolbar1.button("Feu"));
    for (auto _ : state) {
        canon.FlightTime = 1000;  // stay in the air, over the scene
        TimeB_Timer(canon);
        benchmark::DoNotOptimize(canon.boulet[0].Top);
    }
}
BENCHMARK(flightTick);

}  // namespace
}  // namespace pimo
