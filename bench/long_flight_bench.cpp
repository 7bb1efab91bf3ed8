// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One flight tick with the 20,000 trace dots that five long flights in a weak
// field leave on the scene (and, to compare, the 2000 of the Earth's field):
// the core's tick handler as the timer's timeout runs it through the session,
// which brings the timers and the view in step, then the repaint of what
// changed; at the scales of a 1920 x 1440 screen (2.4) and of a 2880 x 2160
// projector (3.6).

#include <benchmark/benchmark.h>
#include <string>

#include "program_on_screen.h"
#include "range/firing.h"
#include "range/keys.h"
#include "range/toolbar_click.h"
#include "strewn_scene.h"

namespace pimo {
namespace {

struct LongFlight : ProgramOnScreen {
    LongFlight(QSize screen, std::int16_t dots) : ProgramOnScreen(screen)
    {
        bench::strewDots(app.canon, dots);
        Toolbar1_ButtonClick(app.canon, app.canon.Toolbar1.button(keys::kFeu));
        session.settle();
        repaint();
    }

    // One tick of the untraced ball, which flies between two points over the
    // scene so that every tick moves it.
    void tick()
    {
        app.canon.FlightTime = flightTimes[next ^= 1];
        TimeB_Timer(app.canon);
        session.settle();
    }

    const float flightTimes[2] = {1000, 1250};
    std::size_t next = 0;
};

// The flight on the screen of the scale in tenths, with the dots asked for.
LongFlight flightOf(const benchmark::State& state)
{
    return LongFlight(state.range(0) == 36 ? QSize(2880, 2160) : QSize(1920, 1440),
                      static_cast<std::int16_t>(state.range(1)));
}

std::string labelOf(const benchmark::State& state)
{
    return "scale " + std::to_string(state.range(0) / 10) + "." +
           std::to_string(state.range(0) % 10) + ", " + std::to_string(state.range(1)) + " dots";
}

void screensAndDots(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Args({24, 2000})->Args({24, 20000})->Args({36, 20000});
    benchmark->Unit(benchmark::kMicrosecond);
}

void longFlightTickSyncAndRepaint(benchmark::State& state)
{
    LongFlight flight = flightOf(state);
    if (!flight.shown(state)) {
        return;
    }
    flight.countPainting();
    for (auto _ : state) {
        flight.tick();
        if (!flight.repaintedSomething(state)) {
            break;
        }
    }
    flight.reportPainting(state);
    state.SetLabel(labelOf(state));
}
BENCHMARK(longFlightTickSyncAndRepaint)->Apply(screensAndDots);

// The same tick and sync, the repaint left out.
void longFlightTickAndSync(benchmark::State& state)
{
    LongFlight flight = flightOf(state);
    for (auto _ : state) {
        flight.tick();
    }
    flight.repaint();
    state.SetLabel(labelOf(state));
}
BENCHMARK(longFlightTickAndSync)->Apply(screensAndDots);

}  // namespace
}  // namespace pimo
