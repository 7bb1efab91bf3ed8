// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A message box is modal for the pupil, not for the program: the handler that
// shows it returns at once, and the timers run on while it is open.

#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "desktop/painting/font_stand_ins.h"
#include "desktop/views/qt_message_box.h"
#include "desktop/views/session.h"
#include "desktop_test_support.h"
#include "shown_program.h"

namespace pimo::desktop {
namespace {

using testing::ShownProgram;

struct BoxCase {
    // Serves both as the suffix of the test's name and as the text printed for a failing case, so
    // it has to be unique and made of letters, digits or underscores.
    const char* name;
    MessageIcon icon;
    QMessageBox::Icon shown;
};

// GoogleTest finds this through the type's namespace; without it, a failure would print the struct
// as raw bytes.
void PrintTo(const BoxCase& c, std::ostream* out)
{
    *out << c.name;
}

class MessageBoxOverTheFrame : public ::testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxOverTheFrame, ReturnsAtOnceAndLetsTheFlightGoOn)
{
    const BoxCase c = GetParam();
    ShownProgram shown;
    shown.show(QSize(800, 600), testing::sharedPictures());
    Canon& canon = shown.canon();
    // Set before the shot, so that the real timer ticks every 10 milliseconds and the wait for the
    // flight below stays short.
    canon.TimeB.Interval = 10;
    Toolbar1_ButtonClick(canon, canon.Toolbar1.button(keys::kFeu));
    shown.session.settle();
    QtMessageBox port;
    int acknowledged = 0;
    // Counts the calls, so the test can tell an acknowledgement that comes too early or twice from
    // the single one expected after OK.
    port.setAcknowledge([&acknowledged] { ++acknowledged; });
    const std::string text = "Ce tir est déjà enregistré.";
    // A box that waited for OK would hold the test here: it is closed after a
    // while, so that such a box fails the test rather than hangs it.
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [] {
        // The active modal widget is looked up when the timer fires, since the box does not exist
        // yet when this is connected. With none open, nothing happens.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    // Has to start before Show: a call that blocked would not reach a later line, though its own
    // event loop would still run the timer.
    rescue.start(3000);

    port.Show(text, c.icon, "Pimo");
    shown.session.settle();

    const QList<QMessageBox*> boxes = shown.frame->findChildren<QMessageBox*>();
    // Fatal, because front() needs a box to return.
    ASSERT_EQ(boxes.size(), 1) << "the box stands over the frame";
    QMessageBox& box = *boxes.front();
    EXPECT_TRUE(box.isVisible()) << "the handler returned with the box still open";
    // The modality keeps the mouse and keyboard from the frame but does not stop the event loop,
    // which is why the timers can run on.
    EXPECT_EQ(box.windowModality(), Qt::WindowModal);
    EXPECT_EQ(QApplication::activeModalWidget(), &box) << "nothing else can be clicked";
    EXPECT_EQ(box.text(), QString::fromStdString(text));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Pimo"));
    EXPECT_EQ(box.icon(), c.shown);
    EXPECT_EQ(box.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(box.font().pixelSize(),
              standInFont(Font{}, shown.frame->viewport().scale()).pixelSize())
        << "its text grows with the layout";

    // Read with the box already open, so the three further steps of dt cannot have been flown
    // before it appeared. qWaitFor runs the event loop, which the flight timer needs, and gives up
    // after 5 seconds.
    const float start = canon.FlightTime;
    EXPECT_TRUE(QTest::qWaitFor([&] { return canon.FlightTime >= start + 3 * canon.dt; }, 5000))
        << "the ball flies on while the box is open";

    EXPECT_EQ(acknowledged, 0);
    box.button(QMessageBox::Ok)->click();
    // Waits until the box is no longer a child of the frame. A box that was merely hidden would
    // still be found, and such boxes would pile up with each message.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return shown.frame->findChildren<QMessageBox*>().isEmpty(); }, 5000))
        << "OK closes the box for good";
    EXPECT_EQ(acknowledged, 1) << "and tells the core once";
}

// Where the parts of the box shown over the frame stand, in its pixels.
struct BoxLook {
    QSize box;
    QRect icon;
    QSize iconPicture;
    QRect text;
    QRect button;
    QSize buttonGlyph;
    // Stays 0 when showBox finds no box, so the expectations on the number of lines fail as well.
    int lines = 0;
    int sceneWidth = 0;
};

// Builds a whole program for each call, so two looks share no window or layout. The sizes are
// copied into the result because the box and its frame are gone when the function returns.
BoxLook showBox(QSize screen, const std::string& text)
{
    ShownProgram shown;
    shown.show(screen, testing::sharedPictures());
    QtMessageBox port;
    port.Show(text, MessageIcon::Error, "Pimo");
    shown.session.settle();
    // Lets pending resize and layout events through before any geometry is read.
    QCoreApplication::processEvents();
    const QList<QMessageBox*> boxes = shown.frame->findChildren<QMessageBox*>();
    if (boxes.size() != 1) {
        // Records the failure without a fatal assertion, which a function returning a value cannot
        // use, and gives back an empty look.
        ADD_FAILURE() << "no box over the frame";
        return {};
    }
    QMessageBox& box = *boxes.front();
    // These are the names QMessageBox gives its own labels. They belong to Qt's internals and not
    // to its public interface, so a change of Qt version can affect these two lookups.
    const auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QAbstractButton* ok = box.button(QMessageBox::Ok);
    BoxLook look;
    look.box = box.size();
    look.icon = icon->geometry();
    // In device-independent pixels, the unit of the widget geometry, so the screen's pixel ratio
    // does not enter the comparison.
    look.iconPicture = icon->pixmap().deviceIndependentSize().toSize();
    look.text = label->geometry();
    // The button's geometry is relative to the row of buttons that holds it; adding that row's
    // position gives the place in the box, which the right margin needs.
    look.button = ok->geometry().translated(ok->parentWidget()->pos());
    look.buttonGlyph = ok->iconSize();
    // The text's own height at the label's width, which the grid may stretch.
    const int textHeight =
        label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
    // Rounded, since a label's height need not be an exact multiple of the line spacing: 31 pixels
    // over a spacing of 15 is 2.07, which counts as 2 lines.
    look.lines = static_cast<int>(
        std::lround(static_cast<double>(textHeight) / QFontMetrics(label->font()).lineSpacing()));
    look.sceneWidth = shown.scene().width();
    box.close();
    return look;
}

struct ScaledBoxCase {
    QSize screen;
    // The smaller of the two ratios to 800 x 600. For 3840 x 2160 these are 4.8 and 3.6, so the
    // layout grows by 3.6 and keeps its proportions.
    double scale;
};

class MessageBoxAtTheLayoutsScale : public ::testing::TestWithParam<ScaledBoxCase> {};

// The same box as on an 800 x 600 screen, every part of it larger by the layout's scale.
TEST_P(MessageBoxAtTheLayoutsScale, IsTheSmallScreensBoxGrownWhole)
{
    const ScaledBoxCase c = GetParam();
    const std::string text = " L'angle de tir doit être compris entre 0° et 90°";
    const BoxLook small = showBox(QSize(800, 600), text);
    const BoxLook large = showBox(c.screen, text);
    // Each length as the small box's times the scale, to the rounding of a few pixels.
    const auto expectScaled = [&c](int large, int small, const char* what) {
        // Two pixels plus 4 percent of the expected length: 100 pixels at scale 2.4 should give
        // 240, and anything within 11.6 of it passes. The fixed part matters for small margins,
        // the percentage for long widths.
        EXPECT_NEAR(large, small * c.scale, 2 + 0.04 * small * c.scale) << what;
    };
    expectScaled(large.box.width(), small.box.width(), "the box's width");
    expectScaled(large.box.height(), small.box.height(), "the box's height");
    expectScaled(large.icon.left(), small.icon.left(), "the left margin");
    expectScaled(large.icon.top(), small.icon.top(), "the top margin");
    expectScaled(large.iconPicture.width(), small.iconPicture.width(), "the icon");
    expectScaled(large.text.left(), small.text.left(), "where the text starts");
    expectScaled(large.button.width(), small.button.width(), "the button's width");
    expectScaled(large.button.height(), small.button.height(), "the button's height");
    // right() is the last pixel inside a QRect, so both margins come out one pixel too large,
    // which the tolerance absorbs.
    expectScaled(large.box.width() - large.button.right(), small.box.width() - small.button.right(),
                 "the right margin");
    expectScaled(large.buttonGlyph.width(), small.buttonGlyph.width(), "the button's glyph");
    // Checked on the small box too: had the text wrapped there, the heights could match in
    // proportion with both boxes wrong.
    EXPECT_EQ(small.lines, 1);
    EXPECT_EQ(large.lines, 1) << "the text keeps to one line";
}

TEST_P(MessageBoxAtTheLayoutsScale, WrapsOnlyWhereTheBoxWouldPassTheScenesWidth)
{
    // Four copies of the sentence in all, too long for one line within the scene, so the box has
    // to wrap.
    std::string text = " Désolé, vous ne pouvez plus effectuer de tir !";
    for (int repeat = 0; repeat < 3; ++repeat) {
        text += " Désolé, vous ne pouvez plus effectuer de tir !";
    }
    const BoxLook look = showBox(GetParam().screen, text);
    EXPECT_LE(look.box.width(), look.sceneWidth);
    // Together with the line above, a scene 800 pixels wide asks for a box of 720 to 800. A box
    // that wrapped early would be narrower, and would probably need more than the two lines
    // expected next.
    EXPECT_GE(look.box.width(), look.sceneWidth * 9 / 10) << "it takes the room it has";
    EXPECT_EQ(look.lines, 2);
}

INSTANTIATE_TEST_SUITE_P(Scales, MessageBoxAtTheLayoutsScale,
                         ::testing::Values(ScaledBoxCase{{800, 600}, 1},
                                           ScaledBoxCase{{1920, 1440}, 2.4},
                                           ScaledBoxCase{{3840, 2160}, 3.6}),
                         [](const ::testing::TestParamInfo<ScaledBoxCase>& info) {
                             return testing::screenName(info.param.screen);
                         });

INSTANTIATE_TEST_SUITE_P(
    Icons, MessageBoxOverTheFrame,
    ::testing::Values(BoxCase{"Error", MessageIcon::Error, QMessageBox::Critical},
                      BoxCase{"Warning", MessageIcon::Warning, QMessageBox::Warning}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return info.param.name; });

}  // namespace
}  // namespace pimo::desktop
