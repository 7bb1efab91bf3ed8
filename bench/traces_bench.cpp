// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The front-end over a scene full of traces: five traced shots of the longest
// flight the dialogs allow (2,055 dots) and their five legend lines.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "desktop/painting/application_style.h"
#include "desktop/painting/picture_library.h"
#include "range/constants.h"
#include "range/firing.h"
#include "range/toolbar_click.h"
#include "running_program.h"

namespace pimo {

namespace {

desktop::PictureLibrary* pictures = nullptr;

}  // namespace

namespace testing {

desktop::PictureLibrary& sharedPictures()
{
    return *pictures;
}

}  // namespace testing

namespace {

// Flies the five shots in the core alone, then lets the view show them.
void traceFiveLongestShots(desktop::RunningProgram& program)
{
    Canon& canon = program.canon();
    if (!canon.TraceMode) {
        Toolbar1_ButtonClick(canon, canon.Toolbar1.button("Trace"));
    }
    canon.Vo = 200;
    canon.AngleIndex = 17;
    canon.alpha = 17 * 5 * kPi / 180;
    canon.dt = 100;
    for (const double mass : {0.5, 1.0, 2.0, 3.0, 5.0}) {
        canon.mb = mass;  // another mass makes another shot of the same flight
        Toolbar1_ButtonClick(canon, canon.Toolbar1.button("Feu"));
        while (canon.TimeB.Enabled) {
            TimeB_Timer(canon);
        }
    }
    program.session.settle();
}

// "Effacer" on that scene: the command, the view's update and its repaint, on
// a screen of the layout's own size and on one that scales it by 2.4.
void eraseEveryTrace(benchmark::State& state)
{
    const auto width = static_cast<int>(state.range(0));
    desktop::RunningProgram program(QSize(width, width * 3 / 4));
    traceFiveLongestShots(program);
    if (program.canon().BallIndex != 2055 || program.canon().LegendLines != 5) {
        state.SkipWithError("the scene does not hold 2,055 dots and five lines");
        return;
    }
    desktop::flushPaints(*program.frame);
    desktop::PaintCounter scene(*program.view().scene());
    for (auto _ : state) {
        Toolbar1_ButtonClick(program.app.canon, program.app.canon.Toolbar1.button(keys::kEffacer));
        program.session.settle();
        desktop::flushPaints(*program.frame);
        state.PauseTiming();
        traceFiveLongestShots(program);
        desktop::flushPaints(*program.frame);
        state.ResumeTiming();
    }
    if (scene.paints < 2 * static_cast<int>(state.iterations())) {
        state.SkipWithError("the scene was not repainted after every erase");
    }
}
BENCHMARK(eraseEveryTrace)->Arg(800)->Arg(1920)->Unit(benchmark::kMillisecond);

// A repaint of the whole window on that scene with the legend shown, on a
// screen that scales the layout by 2.4.
void repaintWithTheLegend(benchmark::State& state)
{
    desktop::RunningProgram program(QSize(1920, 1440));
    traceFiveLongestShots(program);
    if (!program.canon().FLegende.Visible) {
        state.SkipWithError("the legend is hidden");
        return;
    }
    desktop::flushPaints(*program.frame);
    QImage window(program.frame->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        program.frame->render(&window);
    }
    state.SetLabel("scale " + std::to_string(program.frame->viewport().scale()).substr(0, 3));
}
BENCHMARK(repaintWithTheLegend)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pimo

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    pimo::desktop::applyApplicationStyle(application);
    pimo::desktop::PictureLibrary library;
    pimo::pictures = &library;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    pimo::pictures = nullptr;
    return 0;
}
