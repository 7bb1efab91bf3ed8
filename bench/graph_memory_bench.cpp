// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The graph window opened and closed on a 4K screen with five shots at the top
// speed in the weakest field, the longest curves there are: the time of both
// with their repaints, and the program's resident memory before the first
// opening, while open, after that first closing and after all of them.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "desktop/views/picture_box_view.h"
#include "process_probe.h"
#include "program_on_screen.h"
#include "range/keys.h"
#include "range/toolbar_click.h"
#include "recorded_shots.h"

namespace pimo {
namespace {

struct GraphsOnScreen : ProgramOnScreen {
    GraphsOnScreen() : ProgramOnScreen(QSize(3840, 2160))
    {
        app.canon.g = 1;
        testing::recordShots(app.canon, {{200, 45}, {200, 40}, {200, 50}, {200, 35}, {200, 55}});
        app.canon.Toolbar1.button(keys::kGraphes).Enabled = true;
        session.settle();
        repaint();
    }

    // The key "Graphes", which opens the window or closes it.
    void graphes()
    {
        Toolbar1_ButtonClick(app.canon, app.canon.Toolbar1.button(keys::kGraphes));
        session.settle();
    }
};

double resident()
{
    return bench::residentMebibytes(getpid());
}

void openAndCloseGraphs(benchmark::State& state)
{
    GraphsOnScreen program;
    if (!program.shown(state)) {
        return;
    }
    const double before = resident();
    program.graphes();
    program.repaint();
    const double open = resident();
    const auto* plot = program.frame->findChild<desktop::PictureBoxView*>(QStringLiteral("graph"));
    const double plotImage = plot != nullptr ? static_cast<double>(plot->keptImageBytes()) : 0;
    program.graphes();
    program.repaint();
    const double afterFirst = resident();
    program.countPainting();
    for (auto _ : state) {
        program.graphes();
        if (!program.repaintedSomething(state)) {
            break;
        }
        program.graphes();
        if (!program.repaintedSomething(state)) {
            break;
        }
    }
    program.reportPainting(state);
    state.counters["MiB of the plot's image"] = plotImage / (1 << 20);
    state.counters["MiB before"] = before;
    state.counters["MiB open"] = open;
    state.counters["MiB after first"] = afterFirst;
    state.counters["MiB after all"] = resident();
    state.SetLabel("3840 x 2160, five shots at 200 m/s, g 1.00");
}
BENCHMARK(openAndCloseGraphs)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pimo
