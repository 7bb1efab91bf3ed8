// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole front-end on the offscreen platform: the real ports and widgets
// over the core, driven through its buttons and its timers' ticks.

#include "desktop/views/frame_window.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "desktop/platform/qt_locale.h"
#include "desktop/views/session.h"
#include "desktop_test_support.h"
#include "fake_ports.h"
#include "range/keys.h"
#include "running_program.h"
#include "shell/scene_pointer.h"

namespace pimo::desktop {
namespace {

// Runs the program at a chosen screen size, acts on it through mouse events, hand-given timer
// ticks or direct changes to the core, then reads back widgets, geometry, cursors and grabbed
// pixels. Input sent through widgets reaches the core by itself, but a test that writes a core
// field must call session.settle() before it looks at widgets or timers. Ticks are given by hand,
// so flights need no real waiting. Expected positions come from an 800 x 600 layout scaled by the
// smaller of width / 800 and height / 600, with 15 twips to a layout pixel.
constexpr std::size_t kTimequit1 = 2;
constexpr std::size_t kTimequit2 = 3;

// Pixels of the disc that are black, as the untraced ball is.
double blackShare(const QImage& image, QPointF centre, double radius)
{
    // The loops are not clipped to the image, so the caller must keep the whole disc inside it.
    int inside = 0;
    int black = 0;
    for (int y = static_cast<int>(centre.y() - radius); y <= static_cast<int>(centre.y() + radius);
         ++y) {
        for (int x = static_cast<int>(centre.x() - radius);
             x <= static_cast<int>(centre.x() + radius); ++x) {
            // Measures from the middle of the pixel, hence the 0.5, so that the disc is not
            // shifted towards its top left.
            if (std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) > radius) {
                continue;
            }
            ++inside;
            const QColor pixel = image.pixelColor(x, y);
            // The brightest channel decides, which rules out dark but saturated colours; the limit
            // of 40 lets slightly lightened black count.
            black += std::max({pixel.red(), pixel.green(), pixel.blue()}) < 40 ? 1 : 0;
        }
    }
    // A radius too small to hold a pixel's middle yields 0 instead of a division by zero.
    return inside > 0 ? static_cast<double>(black) / inside : 0;
}

// Centre of a ball whose top-left corner stands at (left, top), in pixels of a scene at `scale`.
QPointF ballCentre(double left, double top, double scale)
{
    // The ball is 100 / 15 = 6.67 units wide. Scene heights grow upwards from the bottom and
    // pixels downwards, hence 425 minus the height. With (58, 32) at scale 1.28, the centre is
    // (61.33, 396.33) in units and about (78.5, 507.3) in pixels.
    const double radius = 100.0 / 15 / 2;
    return QPointF(left + radius, 425 - (top - radius)) * scale;
}

// The parameter is the screen size, from which the program derives its scale.
class ProgramOnScreen : public ::testing::TestWithParam<QSize> {};

TEST_P(ProgramOnScreen, FeuFiresABallThatFliesTickByTick)
{
    RunningProgram program(GetParam());
    const double scale = program.frame->viewport().scale();
    SceneWidget& scene = *program.view().scene();
    ASSERT_EQ(scene.size(), (QSizeF(750, 425) * scale).toSize());
    // The first tick shows the ball at its starting place. The second is 0.25 s later: at speed
    // 50, angle 0 and gravity 9.81, it has gone 50 × 0.25 = 12.5 across and fallen 9.81 × 0.25² /
    // 2 = 0.3065625, so 58 becomes 70.5 and 32 becomes 31.6934375.
    const QPointF firstTick = ballCentre(58, 32, scale);
    const QPointF secondTick = ballCentre(70.5, 31.6934375, scale);
    // Smaller than the ball's own radius of 3.33 units, so its blended edge and pixel rounding
    // stay out of the count.
    const double radius = 2.5 * scale;
    const QImage before = scene.grab().toImage();
    // The landscape must not be dark there already, or the check after the second tick would prove
    // nothing.
    ASSERT_LT(blackShare(before, secondTick, radius), 0.1);

    QTest::mouseClick(&program.button(keys::kFeu), Qt::LeftButton);
    // The reference is to the live timer that the session drives. During the flight Feu stays
    // pressed but disabled, and Annuler becomes available.
    const QTimer& flight = program.session.timers().timer(kTimeB);
    ASSERT_TRUE(flight.isActive());
    EXPECT_EQ(flight.interval(), 250);
    EXPECT_TRUE(program.button(keys::kFeu).isChecked());
    EXPECT_FALSE(program.button(keys::kFeu).isEnabled());
    EXPECT_TRUE(program.button(keys::kAnnuler).isEnabled());

    program.session.timers().tick(kTimeB);
    EXPECT_GT(blackShare(scene.grab().toImage(), firstTick, radius), 0.9);

    program.session.timers().tick(kTimeB);
    const QImage flying = scene.grab().toImage();
    EXPECT_GT(blackShare(flying, secondTick, radius), 0.9);
    EXPECT_LT(blackShare(flying, firstTick, radius), 0.5) << "one ball, moved on";
}

TEST_P(ProgramOnScreen, ShotEndsWhenTheBallLeavesTheScene)
{
    RunningProgram program(GetParam());
    QTest::mouseClick(&program.button(keys::kFeu), Qt::LeftButton);
    // The limit stops the loop if the shot does not end, and the checks below then fail. At the
    // start values the ball falls its 32 units in about 2.6 s, some ten ticks, well before 40.
    for (int tick = 0; tick < 40 && program.canon().TimeB.Enabled; ++tick) {
        program.session.timers().tick(kTimeB);
    }
    EXPECT_FALSE(program.session.timers().timer(kTimeB).isActive());
    EXPECT_FALSE(program.button(keys::kFeu).isChecked());
    EXPECT_TRUE(program.button(keys::kFeu).isEnabled());
    EXPECT_FALSE(program.button(keys::kAnnuler).isEnabled());
}

TEST_P(ProgramOnScreen, ParameterPanelsEndShortOfTheScenesRightEdge)
{
    RunningProgram program(GetParam());
    const StatusBarView& bar = *program.view().statusBar();
    const SceneWidget& scene = *program.view().scene();
    // QRect::right() is the last column inside the rectangle, so a neighbour that touches it
    // without gap or overlap starts at right() + 1. Panels are numbered from 1.
    for (std::size_t index = 2; index <= 6; ++index) {
        EXPECT_EQ(bar.panelWidget(index)->x(), bar.panelWidget(index - 1)->geometry().right() + 1)
            << index;
    }
    const int lastRight = bar.panelWidget(6)->geometry().right();
    EXPECT_LT(lastRight, scene.geometry().right());
    // The gap is under 10 scene units, taken at the scale so that the same limit holds on each
    // screen.
    EXPECT_GT(lastRight, scene.geometry().right() - 10 * program.frame->viewport().scale());
}

TEST_P(ProgramOnScreen, ShowsTheTitleWhollyAndCentredOverTheScene)
{
    RunningProgram program(GetParam());
    const QLabel& title = *program.view().title();
    const SceneWidget& scene = *program.view().scene();
    EXPECT_EQ(title.text(), QStringLiteral("Mouvement dans le champ de pesanteur de la terre"));
    // QFontInfo describes the font in use after matching, so this needs Comic Neue installed.
    const QFontInfo font(title.font());
    EXPECT_EQ(font.family(), QStringLiteral("Comic Neue"));
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.underline());
    // The text's advance must fit the label's width, or the title would be cut.
    EXPECT_LE(QFontMetrics(title.font()).horizontalAdvance(title.text()), title.width());
    // Integer geometry rounds each centre, so up to 2 pixels of difference are accepted.
    EXPECT_LE(std::abs(title.geometry().center().x() - scene.geometry().center().x()), 2);
    EXPECT_LT(title.geometry().bottom(), scene.geometry().top());
}

// These screens give scales of 1, 1.28 and 1.8; the last is wider than the layout and has bars at
// its sides.
INSTANTIATE_TEST_SUITE_P(Screens, ProgramOnScreen,
                         ::testing::Values(QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return testing::screenName(info.param);
                         });

// Lengths are whole pixels inside the toolbar, already rounded at the scale of the case's screen.
struct ToolbarCase {
    QSize screen;
    int iconSide;
    std::array<int, 8> lefts;  // of the push buttons, in their order
    int quitterBesideLegend;   // Quitter's left once the legend's slot is shown
};

class ToolbarOnScreen : public ::testing::TestWithParam<ToolbarCase> {};

TEST_P(ToolbarOnScreen, LaysTheButtonsAtTheCoresLefts)
{
    const ToolbarCase c = GetParam();
    RunningProgram program(c.screen);
    // This order must match that of lefts, since one index reads both arrays.
    const std::array<std::string_view, 8> pushButtons{keys::kFeu,     keys::kTrace,  keys::kAnnuler,
                                                      keys::kEffacer, keys::kAxes,   keys::kGraphes,
                                                      keys::kCondini, keys::kQuitter};
    for (std::size_t i = 0; i < pushButtons.size(); ++i) {
        const ToolbarButton& button = program.button(pushButtons[i]);
        EXPECT_EQ(button.x(), c.lefts[i]) << pushButtons[i];
        EXPECT_EQ(button.iconSize(), QSize(c.iconSide, c.iconSide)) << pushButtons[i];
    }

    // The placeholder is shown in the core only; the toolbar moves Quitter when settle() passes
    // the change on.
    program.canon().Toolbar1.button(keys::kPlacelegende).Visible = true;
    program.session.settle();
    // The slot adds 6250 / 15 = 416.67 pixels to 328. The resulting 744.67 rounds to 745 at scale
    // 1, 953 at 1.28 and 1340 at 1.8.
    EXPECT_EQ(program.button(keys::kQuitter).x(), c.quitterBesideLegend);
}

// At scale 1, 40-pixel buttons and 8-pixel separators put the buttons at 8, 48,
// 96, 136, 184, 224 and 272 pixels, and Quitter, past two separators and the
// hidden legend slot, at 328; with the 6250-twip slot shown, at 744.67. Each
// left is rounded at its screen's scale, as is the 32-pixel picture.
INSTANTIATE_TEST_SUITE_P(
    Screens, ToolbarOnScreen,
    ::testing::Values(
        ToolbarCase{QSize(800, 600), 32, {8, 48, 96, 136, 184, 224, 272, 328}, 745},
        ToolbarCase{QSize(1024, 768), 41, {10, 61, 123, 174, 236, 287, 348, 420}, 953},
        ToolbarCase{QSize(1920, 1080), 58, {14, 86, 173, 245, 331, 403, 490, 590}, 1340}),
    [](const ::testing::TestParamInfo<ToolbarCase>& info) {
        return testing::screenName(info.param.screen);
    });

// framePixel is counted from the window's corner, bars included. The unit of units depends on
// overCannon, so both must be set together.
struct FramePointerCase {
    const char* name;
    QSize screen;
    QPoint framePixel;
    bool overCannon;
    QPointF units;  // scene units on Fond, twips on the cannon picture
};

class PointerThroughTheFrame : public ::testing::TestWithParam<FramePointerCase> {};

TEST_P(PointerThroughTheFrame, ReachesTheSceneInTheCoresUnits)
{
    const FramePointerCase c = GetParam();
    RunningProgram program(c.screen);
    SceneWidget& scene = *program.view().scene();
    // The spy must exist before the move, as it records only signals emitted after its creation.
    QSignalSpy onScene(&scene, &SceneWidget::scenePointer);

    // Through the window, as the platform delivers it, so that the frame finds the child.
    QTest::mouseMove(program.frame->windowHandle(), c.framePixel);
    // Exactly one signal must arrive; the next line reads the position from its second argument.
    ASSERT_EQ(onScene.size(), 1);
    const QPointF sceneUnits = onScene.at(0).at(1).toPointF();
    EXPECT_EQ(program.canon().pointerOn == SceneControl::ICanon, c.overCannon)
        << "the core hands the event to the control under the pointer";
    // Turns scene units into twips from the picture's top-left corner. In CannonAt1_8, pixel (108,
    // 702) of the scene is 60 units across and 425 - 702 / 1.8 = 35 up, which gives 60 × 15 = 900
    // and (94 - 35) × 15 = 885 twips.
    const CannonPoint onCannon = cannonPoint(program.canon(), static_cast<float>(sceneUnits.x()),
                                             static_cast<float>(sceneUnits.y()));
    const QPointF units = c.overCannon ? QPointF(onCannon.x, onCannon.y) : sceneUnits;
    // The position passes through float on its way to cannonPoint, so equality holds only within a
    // small tolerance.
    EXPECT_NEAR(units.x(), c.units.x(), 1e-3);
    EXPECT_NEAR(units.y(), c.units.y(), 1e-3);
}

// Fond stands 295 twips from the layout's left and 1512.5 from its top: its
// widget's corner falls at (25, 129) at 1.28, at (31, 161) below a 32-pixel bar
// at 1.6, and at (35, 182) right of a 240-pixel bar at 1.8. The cannon's
// picture has its top-left corner at (0, 94) in scene units.
INSTANTIATE_TEST_SUITE_P(
    Screens, PointerThroughTheFrame,
    ::testing::Values(
        FramePointerCase{"SceneAt1_28",
                         QSize(1024, 768),
                         {25 + 480, 129 + 272},
                         false,
                         {480 / 1.28, 425 - 272 / 1.28}},
        FramePointerCase{"CannonAt1_28",
                         QSize(1024, 768),
                         {25 + 78, 129 + 504},
                         true,
                         {78 / 1.28 * 15, (94 - (425 - 504 / 1.28)) * 15}},
        FramePointerCase{
            "SceneAt1_6", QSize(1280, 1024), {31 + 600, 32 + 161 + 340}, false, {375, 212.5}},
        FramePointerCase{
            "SceneAt1_8", QSize(1920, 1080), {240 + 35 + 675, 182 + 387}, false, {375, 210}},
        FramePointerCase{"CannonAt1_8",
                         QSize(1920, 1080),
                         {240 + 35 + 108, 182 + 702},
                         true,
                         {60 * 15, (94 - 35) * 15}}),
    [](const ::testing::TestParamInfo<FramePointerCase>& info) { return info.param.name; });

TEST(Program, LetterboxesTheLayoutOnAWideScreen)
{
    RunningProgram program(QSize(1920, 1080));
    // 800 x 600 at 1.8 is 1440 x 1080, centred between two 240-pixel bars.
    EXPECT_DOUBLE_EQ(program.frame->viewport().scale(), 1.8);
    EXPECT_EQ(program.view().geometry(), QRect(240, 0, 1440, 1080));
    // Fond, 295 twips from the layout's left, at 35.4 pixels.
    EXPECT_EQ(program.view().scene()->geometry().topLeft(), QPoint(35, 182));
    // Window coordinates are used directly as image pixels, which holds at a device pixel ratio of
    // 1.
    const QImage shown = program.frame->grab().toImage();
    // Samples both ends of each bar: columns 0 to 239 and 1680 to 1919. The next loop takes the
    // layout's first and last columns, 240 and 1679, so an error of one pixel on either side
    // shows.
    for (const int x : {0, 239, 1680, 1919}) {
        EXPECT_EQ(shown.pixelColor(x, 540), qColor(colors::kAppWorkspace)) << "bar at " << x;
    }
    for (const int x : {240, 1679}) {
        EXPECT_EQ(shown.pixelColor(x, 540), qColor(colors::kWindow)) << "layout at " << x;
    }
}

struct SmallScreenCase {
    QSize screen;
    QRect layout;  // where the 800 x 600 layout stands, scaled down to fit
};

class ProgramOnASmallScreen : public ::testing::TestWithParam<SmallScreenCase> {};

TEST_P(ProgramOnASmallScreen, ShowsTheWholeLayoutScaledDownAndCentred)
{
    const SmallScreenCase c = GetParam();
    RunningProgram program(c.screen);
    // Height limits the first screen, 480 / 600 = 0.8, and width and height agree on the second,
    // 640 / 800 = 0.8.
    EXPECT_DOUBLE_EQ(program.frame->viewport().scale(), 0.8);
    EXPECT_EQ(program.view().geometry(), c.layout);

    // Within the layout, in the layout's own order from top to bottom.
    const QRect toolbar = program.view().toolbar()->geometry();
    const QRect title = program.view().title()->geometry();
    const QRect scene = program.view().scene()->geometry();
    const QRect statusBar = program.view().statusBar()->geometry();
    EXPECT_LT(toolbar.bottom(), title.top());
    EXPECT_LT(title.bottom(), scene.top());
    EXPECT_LT(scene.bottom(), statusBar.top());
    // QRect::bottom() is the last row inside, so a layout 480 high ends at 479: the status bar
    // reaches its edge.
    EXPECT_EQ(statusBar.bottom(), c.layout.height() - 1);
}

// 800 x 600 at 0.8 is 640 x 480: beside two 80-pixel bars on an 800 x 480
// panel, the whole of a 640 x 480 screen.
INSTANTIATE_TEST_SUITE_P(Screens, ProgramOnASmallScreen,
                         ::testing::Values(SmallScreenCase{{800, 480}, {80, 0, 640, 480}},
                                           SmallScreenCase{{640, 480}, {0, 0, 640, 480}}),
                         [](const ::testing::TestParamInfo<SmallScreenCase>& info) {
                             return testing::screenName(info.param.screen);
                         });

TEST(Program, RepaintsTheSceneOnlyWhenWhatItShowsChanges)
{
    RunningProgram program(QSize(1024, 768));
    // A window that is not exposed gets no paint events, and the count would stay 0 for the wrong
    // reason.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program.frame.get()));
    // Paints still pending from the start must go before the counter is attached, or they would be
    // counted.
    flushPaints(*program.frame);
    PaintCounter scene(*program.view().scene());
    ToolbarView& toolbar = *program.view().toolbar();

    // The points lie on the bare left edge, on an enabled button and on a disabled one. The moves
    // change the toolbar's cursor, which must not cause a repaint of the scene.
    for (const QPoint point : {QPoint(4, 20), program.button(keys::kFeu).geometry().center(),
                               program.button(keys::kEffacer).geometry().center()}) {
        QTest::mouseMove(&toolbar, point);
    }
    ASSERT_EQ(toolbar.cursor().shape(), Qt::BitmapCursor) << "the core saw the pointer";
    flushPaints(*program.frame);
    EXPECT_EQ(scene.paints, 0);

    QTest::mouseClick(&program.button(keys::kFeu), Qt::LeftButton);
    flushPaints(*program.frame);
    // The click may repaint the scene by itself, so the count restarts to measure the tick alone.
    scene.paints = 0;
    program.session.timers().tick(kTimeB);
    flushPaints(*program.frame);
    EXPECT_EQ(scene.paints, 1) << "the ball moved";
}

TEST(Program, KeepsTheArrowOverTheLegendInTheToolbar)
{
    RunningProgram program(QSize(800, 600));
    program.canon().FLegende.Visible = true;
    program.session.settle();
    ToolbarView& toolbar = *program.view().toolbar();
    // Puts the hand on the toolbar first. A child widget without a cursor of its own inherits its
    // parent's, so the legend's widgets would show the hand too unless each sets the arrow.
    QTest::mouseMove(&program.button(keys::kFeu), program.button(keys::kFeu).rect().center());
    ASSERT_EQ(toolbar.cursor().shape(), Qt::BitmapCursor);
    // These are Qt object names, searched through all the toolbar's descendants.
    for (const char* name : {"FLegende", "Legende", "VScrolleg"}) {
        const auto* widget = toolbar.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_EQ(widget->cursor().shape(), Qt::ArrowCursor) << name;
    }
}

TEST(Program, ShowsTheToolbarInItsOrderWithItsStartStates)
{
    // index is the place in the toolbar counted from 1, separators and placeholders included,
    // which is why the numbers skip.
    struct Expected {
        std::size_t index;
        const char* toolTip;
        bool enabled;
    };
    const Expected expected[] = {
        {2, "Feu", true},
        {3, "Trace", true},
        {5, "Annuler", false},
        {6, "Effacer", false},
        {8, "Axes", true},
        {9, "Graphes", false},
        {11, "Conditions Initiales", false},
        {15, "Quitter", true},
    };
    RunningProgram program(QSize(1024, 768));
    const ToolbarView& toolbar = *program.view().toolbar();
    // Starts below 0 so that a first button at the very left edge would pass too.
    int previousLeft = -1;
    for (const Expected& button : expected) {
        const ToolbarButton* widget = toolbar.buttonWidget(button.index);
        ASSERT_NE(widget, nullptr) << button.toolTip;
        EXPECT_EQ(widget->toolTip(), QString::fromUtf8(button.toolTip));
        EXPECT_EQ(widget->isEnabled(), button.enabled) << button.toolTip;
        EXPECT_TRUE(widget->isVisible()) << button.toolTip;
        EXPECT_FALSE(widget->isChecked()) << button.toolTip;
        EXPECT_TRUE(widget->text().isEmpty()) << button.toolTip;
        EXPECT_GT(widget->x(), previousLeft) << button.toolTip;
        previousLeft = widget->x();
    }
    // These places take up room in the toolbar but have no button widget, so the lookup gives null
    // and callers must check for it.
    for (const std::size_t separatorOrPlaceholder : {1, 4, 7, 10, 12, 13, 14}) {
        EXPECT_EQ(toolbar.buttonWidget(separatorOrPlaceholder), nullptr);
    }
}

TEST(Program, ShowsTheHandOverTheWholeToolbarDisabledButtonsIncluded)
{
    RunningProgram program(QSize(800, 600));
    ToolbarView& toolbar = *program.view().toolbar();
    EXPECT_NE(toolbar.cursor().shape(), Qt::BitmapCursor);
    // Effacer is disabled at the start. Qt lets a disabled widget handle no mouse events, so the
    // hand over it has to come by way of the toolbar.
    ToolbarButton& disabled = program.button(keys::kEffacer);
    ASSERT_FALSE(disabled.isEnabled());
    QTest::mouseMove(&disabled, disabled.rect().center());
    EXPECT_EQ(toolbar.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(disabled.cursor().shape(), Qt::BitmapCursor);
}

TEST(Program, ShowsTheStatusPanels)
{
    RunningProgram program(QSize(800, 600));
    const StatusBarView& bar = *program.view().statusBar();
    const char* const texts[] = {"Aide en ligne: F1", "50", "0", "9.81", "1000", "250"};
    // Panels count from 1 and the texts from 0, hence index - 1.
    for (std::size_t index = 1; index <= 6; ++index) {
        const PanelView& panel = *bar.panelWidget(index);
        EXPECT_EQ(panel.text(), QString::fromUtf8(texts[index - 1]));
        EXPECT_TRUE(panel.isVisible()) << index;
    }
    EXPECT_EQ(bar.panelWidget(2)->toolTip(),
              QStringLiteral("Cliquez pour modifier la vitesse initiale"));
}

// ctest runs this in a French environment too, with PIMO_EXPECTED_DECIMAL_SEPARATOR=","
// and LANG=fr_FR.UTF-8, to see the program follow the user's regional settings.
TEST(Program, WritesNumbersWithTheUsersDecimalSeparator)
{
    const char* separator = std::getenv("PIMO_EXPECTED_DECIMAL_SEPARATOR");
    if (separator == nullptr) {
        GTEST_SKIP() << "PIMO_EXPECTED_DECIMAL_SEPARATOR not set";
    }
    // The system locale is passed explicitly so that the environment's settings decide the
    // separator.
    RunningProgram program(QSize(800, 600), QLocale::system());
    EXPECT_EQ(program.view().statusBar()->panelWidget(4)->text(),
              QStringLiteral("9") + QString::fromUtf8(separator) + QStringLiteral("81"));
}

TEST(Program, QuitterOpensTheDoorThenEndsTheProgramTwoTicksLater)
{
    RunningProgram program(QSize(1024, 768));
    QSignalSpy ended(&program.session, &Session::ended);
    ToolbarButton& quit = program.button(keys::kQuitter);
    // Compares pixels, not picture numbers: the shared library draws the wanted picture at the
    // button's own icon size, so equal images mean that the button shows it.
    const auto shows = [&quit](std::int16_t picture) {
        const QSize size = quit.iconSize();
        return quit.icon().pixmap(size).toImage() ==
               testing::sharedPictures().pixmap({PictureSet::ToolbarIma, picture}, size).toImage();
    };
    ASSERT_TRUE(shows(7));

    // The click only swaps picture 7 for 8 and starts the first quit timer; the end comes through
    // the timers.
    QTest::mouseClick(&quit, Qt::LeftButton);
    EXPECT_TRUE(shows(8));
    ASSERT_TRUE(program.session.timers().timer(kTimequit1).isActive());

    // The first timer's tick brings picture 7 back without ending anything. The program ends on
    // the tick of the second timer, which also leaves the first one stopped and the display
    // restored.
    program.session.timers().tick(kTimequit1);
    EXPECT_TRUE(shows(7));
    EXPECT_TRUE(ended.isEmpty());

    program.session.timers().tick(kTimequit2);
    EXPECT_EQ(ended.size(), 1);
    EXPECT_TRUE(program.app.Ended);
    EXPECT_FALSE(program.display.isVirtual()) << "the screen's own size is back";
    EXPECT_FALSE(program.display.panelsHidden());
    EXPECT_FALSE(program.session.timers().timer(kTimequit1).isActive());
}

TEST(Program, ClosingTheWindowUnloadsTheFrame)
{
    RunningProgram program(QSize(1024, 768));
    QSignalSpy ended(&program.session, &Session::ended);
    // Closing goes straight to the end, without the quit timers, yet must give the screen back its
    // own size as Quitter does.
    program.frame->close();
    EXPECT_EQ(ended.size(), 1);
    EXPECT_TRUE(program.app.Ended);
    EXPECT_FALSE(program.display.isVirtual());
}

TEST(Program, KeepsTheTimersInStepWithTheCore)
{
    RunningProgram program(QSize(800, 600));
    // Timer 1 of the session mirrors the core's Timexplo. The test changes only the core's side
    // and reads the Qt side after each settle().
    const QTimer& explosion = program.session.timers().timer(1);
    Timer& core = program.canon().Timexplo;
    EXPECT_FALSE(explosion.isActive());

    core.Enabled = true;
    program.session.settle();
    EXPECT_TRUE(explosion.isActive());
    EXPECT_EQ(explosion.interval(), 100);
    EXPECT_EQ(explosion.timerType(), Qt::PreciseTimer);

    // A new interval must reach a timer that is already running.
    core.Interval = 40;
    program.session.settle();
    EXPECT_EQ(explosion.interval(), 40);

    // A QTimer with interval 0 fires on each pass of the event loop, so the zero cannot simply be
    // handed on: the timer has to stop.
    core.Interval = 0;
    program.session.settle();
    EXPECT_FALSE(explosion.isActive()) << "an interval of 0 never ticks";

    // Enabled has stayed true since the start of the test, so a positive interval alone sets the
    // timer going again.
    core.Interval = 40;
    program.session.settle();
    ASSERT_TRUE(explosion.isActive());
    core.Enabled = false;
    program.session.settle();
    EXPECT_FALSE(explosion.isActive());
}

TEST(Program, KeepsTheDialogsHiddenUntilTheCoreShowsThem)
{
    RunningProgram program(QSize(1024, 768));
    // Dialog 0 is the view of the core's dialogVo.
    ParameterDialogView& speed = *program.view().dialog(0);
    EXPECT_FALSE(speed.isVisible());

    Canon& canon = program.canon();
    canon.dialogVo.Visible = true;
    canon.ValVo.Caption = "50";
    program.session.settle();
    ASSERT_TRUE(speed.isVisible());
    // 5445 x 2175 twips centred across Fond (295 + (11250 - 5445) / 2 = 3197.5) at a
    // top of 2100: its edges fall at 272.85, 179.2, 737.49 and 364.8 pixels at 1.28.
    EXPECT_EQ(speed.geometry(), QRect(QPoint(273, 179), QPoint(736, 364)));
    const auto* value = speed.findChild<QLabel*>();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->text(), QStringLiteral("50"));
    QStringList captions;
    for (const QPushButton* button : speed.findChildren<QPushButton*>()) {
        captions << button->text();
    }
    EXPECT_EQ(captions, QStringList({QStringLiteral("OK"), QStringLiteral("Annuler")}));
}

TEST(Program, PassesTheSlidersMovesToTheCore)
{
    RunningProgram program(QSize(800, 600));
    Canon& canon = program.canon();
    int changes = 0;
    int scrolls = 0;
    // Replaces the core's handlers with counters, so only the slider's own value changes here.
    canon.HScrollVo.Change = [&changes] { ++changes; };
    canon.HScrollVo.Scroll = [&scrolls] { ++scrolls; };
    canon.dialogVo.Visible = true;
    program.session.settle();
    auto* slider = program.view().dialog(0)->findChild<QScrollBar*>();
    ASSERT_NE(slider, nullptr);

    // A single step sets the value and reports one Change. It reports no Scroll, as the total of 1
    // after the drag below confirms.
    slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(canon.HScrollVo.Value(), 35);
    EXPECT_EQ(changes, 1);

    // Stands for the user holding the thumb. Moving it updates the value and reports Scroll at
    // once, while Change waits for the release.
    slider->setSliderDown(true);
    slider->setValue(120);
    EXPECT_EQ(canon.HScrollVo.Value(), 120);
    EXPECT_EQ(scrolls, 1);
    EXPECT_EQ(changes, 1) << "no change while the thumb is held";
    slider->setSliderDown(false);
    EXPECT_EQ(changes, 2);
}

// Pixels of the frame's window as last painted into its backing store.
QImage shownOnScreen(QWidget& frame)
{
    // Paints still queued have to be carried out first, or the capture would show the window as it
    // was before the last change.
    flushPaints(frame);
    return frame.screen()->grabWindow(frame.winId()).toImage();
}

// A point of the scene, in scene units, as a pixel of the frame's window.
QPoint framePixel(const RunningProgram& program, double x, double z)
{
    const SceneWidget& scene = *program.view().scene();
    // Uses the widget's real size rather than the scale, so rounding of that size is included. At
    // 1.8 the scene is 1350 x 765: the point (58, 30) falls at (104.4, 711) in it and, with its
    // corner at (275, 182), at (379, 893) in the window.
    const QPointF inScene(x * scene.width() / 750.0, (425 - z) * scene.height() / 425.0);
    return scene.mapTo(program.frame.get(), inScene).toPoint();
}

QRect frameRect(const RunningProgram& program, double left, double top, double right, double bottom)
{
    // Heights grow upwards, so top is the larger value. Both corners belong to the rectangle.
    return QRect(framePixel(program, left, top), framePixel(program, right, bottom));
}

// The widget shows hand `picture` of `Pointeur`, drawn at the layout's scale.
void expectHand(const QWidget& widget, std::int16_t picture, double scale)
{
    // The expected cursor comes from the same library at the same scale and pixel ratio, so the
    // images can be compared exactly.
    const QCursor expected = testing::sharedPictures().cursor(
        PointerShape{MousePointer::Custom, Picture{PictureSet::Pointeur, picture}}, scale,
        widget.devicePixelRatioF());
    const QCursor shown = widget.cursor();
    // A failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_EQ(shown.shape(), Qt::BitmapCursor);
    EXPECT_EQ(shown.pixmap().toImage(), expected.pixmap().toImage()) << "hand " << picture;
    EXPECT_EQ(shown.hotSpot(), expected.hotSpot());
    // The size is written out, so callers must run at scale 1.8 and a pixel ratio of 1: 32 × 1.8 =
    // 57.6, rounded to 58.
    EXPECT_EQ(shown.pixmap().size(), QSize(58, 58)) << "32 pixels at 1.8";
}

TEST(Program, DraggingTheCannonRepaintsCannonArcAndAnglePanel)
{
    RunningProgram program(QSize(1920, 1080));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program.frame.get()));
    // The axes are turned on before the first capture, so what differs later comes from the drag
    // alone.
    QTest::mouseClick(&program.button(keys::kAxes), Qt::LeftButton);
    QWindow* window = program.frame->windowHandle();
    const QImage before = shownOnScreen(*program.frame);

    // Into the grab box round the mouth at 0°, then left along the bands to
    // 45°, past the picture's top: only X counts.
    QTest::mousePress(window, Qt::LeftButton, {}, framePixel(program, 58, 30));
    ASSERT_TRUE(program.canon().DraggingCannon);
    expectHand(*program.view().scene(), 2, 1.8);
    // The moves go in steps from right to left at height 120, above the picture's top at 94, and
    // the drag must hold on outside it.
    for (const double x : {50.0, 40.0, 33.0, 28.0}) {
        QTest::mouseMove(window, framePixel(program, x, 120));
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, framePixel(program, 28, 120));
    // Index 9 is the 45 degrees that the angle panel shows.
    ASSERT_EQ(program.canon().AngleIndex, 9);
    EXPECT_FALSE(program.canon().DraggingCannon);
    EXPECT_EQ(program.view().scene()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(program.view().statusBar()->panelWidget(3)->text(), QStringLiteral("45"));

    // This capture is what the program painted by itself, while grab() below renders the widgets
    // afresh. A part the program had failed to repaint would differ between the two.
    const QImage after = shownOnScreen(*program.frame);
    const QImage current = program.frame->grab().toImage();
    const PanelView& panel = *program.view().statusBar()->panelWidget(3);
    const struct {
        const char* name;
        QRect area;
    } areas[] = {
        {"cannon", frameRect(program, 0, 94, 69, 0)},
        {"arc and alpha", frameRect(program, 40, 90, 70, 55)},
        {"angle panel", QRect(panel.mapTo(program.frame.get(), QPoint(0, 0)), panel.size())},
    };
    // Each area must differ from the first capture and equal the fresh rendering: the first shows
    // that it changed, the second that nothing stale is left in it.
    for (const auto& [name, area] : areas) {
        EXPECT_NE(after.copy(area), before.copy(area)) << name << " changed";
        EXPECT_EQ(after.copy(area), current.copy(area)) << name << " shows the core's state";
    }
}

TEST(Program, DraggingTheVectorsTipSetsTheSpeedPanel)
{
    RunningProgram program(QSize(1920, 1080));
    QWindow* window = program.frame->windowHandle();
    // The tip stands at (111, 29) at load; the overlay need not be shown.
    QTest::mouseMove(window, framePixel(program, 111, 29.5));
    expectHand(*program.view().scene(), 3, 1.8);
    QTest::mousePress(window, Qt::LeftButton, {}, framePixel(program, 111, 29.5));
    ASSERT_TRUE(program.canon().DraggingVector);
    // The pointer goes 30.3 units to the right and the speed rises from 50 to a whole 80. The
    // climb to a height of 200 adds nothing.
    QTest::mouseMove(window, framePixel(program, 141.3, 200));
    QTest::mouseRelease(window, Qt::LeftButton, {}, framePixel(program, 141.3, 200));
    EXPECT_EQ(program.canon().Vo, 80);
    EXPECT_EQ(program.view().statusBar()->panelWidget(2)->text(), QStringLiteral("80"));
    // The release happens far from the tip, so the scene returns to the arrow.
    EXPECT_EQ(program.view().scene()->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace pimo::desktop
