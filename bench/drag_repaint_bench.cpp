// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One pointer event of a drag, or one key that aims, end to end: the
// platform's event through the frame's window to the core's handler, the view
// brought in step, and the repaint of what changed, at the scale of a
// 1920 x 1440 screen.

#include <benchmark/benchmark.h>

#include <QWindow>

#include "aiming/angle.h"
#include "program_on_screen.h"
#include "strewn_scene.h"

namespace pimo {
namespace {

// At 1920 x 1440, with the axes shown.
struct DragScene : ProgramOnScreen {
    DragScene() : ProgramOnScreen(QSize(1920, 1440))
    {
        clicked(QStringLiteral("Axes"));
        repaint();
    }
};

// Every move rebuilds the overlay with its arc dots: between two points in the
// band of 90° (102 dots each time, and nothing new to repaint), or across the
// bands of 85° and 90° (93 and 102 dots, the cannon and the panel repainted).
void cannonDragMove(benchmark::State& state)
{
    DragScene program;
    if (!program.shown(state)) {
        return;
    }
    Canon& canon = program.app.canon;
    canon.AngleIndex = 18;
    ApplyAngle(canon);
    program.session.settle();
    program.repaint();
    QWindow* window = program.frame->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, program.pixel(7, 60));
    if (!canon.DraggingCannon) {
        state.SkipWithError("the press missed the grab box");
        return;
    }
    const bool acrossBands = state.range(0) != 0;
    const QPoint points[] = {program.pixel(0.5, 60), program.pixel(acrossBands ? 4.5 : 2.5, 60)};
    std::size_t next = 0;
    program.countPainting();
    for (auto _ : state) {
        QTest::mouseMove(window, points[next ^= 1]);
        if (!program.repaintedSomething(state)) {
            break;
        }
    }
    program.reportPainting(state);
    state.SetLabel(acrossBands ? "85 and 90 degrees" : "90 degrees");
    QTest::mouseRelease(window, Qt::LeftButton, {}, points[next]);
}
BENCHMARK(cannonDragMove)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

void vectorDragMove(benchmark::State& state)
{
    DragScene program;
    if (!program.shown(state)) {
        return;
    }
    QWindow* window = program.frame->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, program.pixel(111, 29.5));
    if (!program.app.canon.DraggingVector) {
        state.SkipWithError("the press missed the tip");
        return;
    }
    const QPoint points[] = {program.pixel(201, 100), program.pixel(221, 100)};
    std::size_t next = 0;
    program.countPainting();
    for (auto _ : state) {
        QTest::mouseMove(window, points[next ^= 1]);
        if (!program.repaintedSomething(state)) {
            break;
        }
    }
    program.reportPainting(state);
    QTest::mouseRelease(window, Qt::LeftButton, {}, points[next]);
}
BENCHMARK(vectorDragMove)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The ruler's end dragged across the sky at 3840 x 2160, from the muzzle,
// over a bare scene or over dots up to their 16-bit guard: the band along the
// old and the new line is repainted, and the few dots in it.
void rulerDragMove(benchmark::State& state)
{
    ProgramOnScreen program(QSize(3840, 2160));
    if (!program.shown(state)) {
        return;
    }
    Canon& canon = program.app.canon;
    const auto dots = static_cast<std::int16_t>(state.range(0));
    if (dots > 0) {
        bench::strewDots(canon, dots);
        program.session.settle();
        program.repaint();
    }
    QWindow* window = program.frame->windowHandle();
    QTest::keyClick(window, Qt::Key_M);
    QTest::mousePress(window, Qt::LeftButton, {}, program.pixel(61, 29));
    if (!canon.ruler.measuring) {
        state.SkipWithError("the ruler did not take the press");
        return;
    }
    const QPoint points[] = {program.pixel(600, 300), program.pixel(640, 340)};
    std::size_t next = 0;
    program.countPainting();
    for (auto _ : state) {
        QTest::mouseMove(window, points[next ^= 1]);
        if (!program.repaintedSomething(state)) {
            break;
        }
    }
    program.reportPainting(state);
    state.counters["dots"] = canon.BallIndex;
    QTest::mouseRelease(window, Qt::LeftButton, {}, points[next]);
}
BENCHMARK(rulerDragMove)
    ->ArgName("dots")
    ->Arg(0)
    ->Arg(32000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// Flèche haut and bas in turn between 85° and 90°: the overlay rebuilt with
// 93 and 102 arc dots, the cannon and the angle panel repainted; or flèche
// droite and gauche in turn: the vector and the speed panel.
void aimingKey(benchmark::State& state)
{
    DragScene program;
    if (!program.shown(state)) {
        return;
    }
    program.app.canon.AngleIndex = 17;
    ApplyAngle(program.app.canon);
    program.session.settle();
    program.repaint();
    QWindow* window = program.frame->windowHandle();
    const bool angle = state.range(0) == 0;
    const Qt::Key keys[] = {angle ? Qt::Key_Up : Qt::Key_Right,
                            angle ? Qt::Key_Down : Qt::Key_Left};
    std::size_t next = 1;
    program.countPainting();
    for (auto _ : state) {
        QTest::keyClick(window, keys[next ^= 1]);
        if (!program.repaintedSomething(state)) {
            break;
        }
    }
    program.reportPainting(state);
    state.SetLabel(angle ? "up and down" : "right and left");
}
BENCHMARK(aimingKey)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace pimo
