// One pointer event of a drag, or one key that aims, end to end: the
// platform's event through the frame's window to the core's handler, the view
// brought in step, and the repaint of what changed, at the scale of a
// 1920 x 1440 screen.

#include <benchmark/benchmark.h>
#include <memory>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWindow>

#include "aiming/angle.h"
#include "desktop/frame_window.h"
#include "desktop/qt_locale.h"
#include "desktop/qt_text_metrics.h"
#include "desktop/session.h"
#include "desktop/virtual_display.h"
#include "fake_ports.h"

namespace pimo {
namespace {

struct ShownProgram {
    ShownProgram()
        : display(QSize(1920, 1440)), app(Ports{display, metrics, messages, locale}), session(app)
    {
        StartUp(app);
        frame = std::make_unique<desktop::FrameWindow>(session, display, pictures);
        frame->resize(1920, 1440);
        frame->show();
        session.settle();
        clicked(QStringLiteral("Axes"));
        repaint();
    }

    void clicked(const QString& toolTip)
    {
        for (QWidget* button : frame->findChildren<QWidget*>()) {
            if (button->toolTip() == toolTip) {
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }
    }
    // A point of the scene, in scene units, as a pixel of the window.
    QPoint pixel(double x, double z) const
    {
        const QWidget& scene = *frame->canonView()->scene();
        return scene
            .mapTo(frame.get(), QPointF(x * scene.width() / 750, (425 - z) * scene.height() / 425))
            .toPoint();
    }
    void repaint()
    {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(frame.get(), &request);
    }

    desktop::PictureLibrary pictures;
    desktop::VirtualDisplay display;
    desktop::QtTextMetrics metrics;
    testing::FakeMessageBox messages;
    const desktop::QtLocale locale;
    Application app;
    desktop::Session session;
    std::unique_ptr<desktop::FrameWindow> frame;
};

// Every move rebuilds the overlay with its arc dots: between two points in the
// band of 90° (102 dots each time, and nothing new to repaint), or across the
// bands of 85° and 90° (93 and 102 dots, the cannon and the panel repainted).
void cannonDragMove(benchmark::State& state)
{
    ShownProgram program;
    Canon& canon = program.app.canon;
    canon.AngleIndex = 18;
    program.session.dispatch([](Application& app) { ApplyAngle(app.canon); });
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
    for (auto _ : state) {
        QTest::mouseMove(window, points[next ^= 1]);
        program.repaint();
    }
    state.SetLabel(acrossBands ? "85 and 90 degrees" : "90 degrees");
    QTest::mouseRelease(window, Qt::LeftButton, {}, points[next]);
}
BENCHMARK(cannonDragMove)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

void vectorDragMove(benchmark::State& state)
{
    ShownProgram program;
    QWindow* window = program.frame->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, program.pixel(111, 29.5));
    if (!program.app.canon.DraggingVector) {
        state.SkipWithError("the press missed the tip");
        return;
    }
    const QPoint points[] = {program.pixel(201, 100), program.pixel(221, 100)};
    std::size_t next = 0;
    for (auto _ : state) {
        QTest::mouseMove(window, points[next ^= 1]);
        program.repaint();
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, points[next]);
}
BENCHMARK(vectorDragMove)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Flèche haut and bas in turn between 85° and 90°: the overlay rebuilt with
// 93 and 102 arc dots, the cannon and the angle panel repainted; or flèche
// droite and gauche in turn: the vector and the speed panel.
void aimingKey(benchmark::State& state)
{
    ShownProgram program;
    program.app.canon.AngleIndex = 17;
    program.session.dispatch([](Application& app) { ApplyAngle(app.canon); });
    program.repaint();
    QWindow* window = program.frame->windowHandle();
    const bool angle = state.range(0) == 0;
    const Qt::Key keys[] = {angle ? Qt::Key_Up : Qt::Key_Right,
                            angle ? Qt::Key_Down : Qt::Key_Left};
    std::size_t next = 1;
    for (auto _ : state) {
        QTest::keyClick(window, keys[next ^= 1]);
        program.repaint();
    }
    state.SetLabel(angle ? "up and down" : "right and left");
}
BENCHMARK(aimingKey)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace pimo
