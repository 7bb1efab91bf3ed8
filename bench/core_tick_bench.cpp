// The flight's tick handler alone, on a scene strewn with dots. An untraced
// tick never reads the dots, so this does not grow with them; what a tick
// costs the front-end, which does look at the scene, is measured in the paint
// benchmarks.

#include <benchmark/benchmark.h>

#include "fake_ports.h"
#include "range/firing.h"
#include "range/keys.h"
#include "range/toolbar_click.h"
#include "strewn_scene.h"

namespace pimo {
namespace {

void flightTick(benchmark::State& state)
{
    testing::FakeProgram program;
    program.start();
    Canon& canon = program.canon();
    bench::strewDots(canon);
    Toolbar1_ButtonClick(canon, canon.Toolbar1.button(keys::kFeu));
    for (auto _ : state) {
        canon.FlightTime = 1000;  // stay in the air, over the scene
        TimeB_Timer(canon);
        benchmark::DoNotOptimize(canon.boulet[0].Top);
    }
}
BENCHMARK(flightTick);

}  // namespace
}  // namespace pimo
