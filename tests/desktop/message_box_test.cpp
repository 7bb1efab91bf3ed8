// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A message box is modal for the pupil, not for the program: the handler that
// shows it returns at once, and the timers run on while it is open.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "desktop/font_stand_ins.h"
#include "desktop/qt_message_box.h"
#include "desktop/session.h"
#include "desktop_test_support.h"
#include "shown_program.h"

namespace pimo::desktop {
namespace {

using testing::ShownProgram;

struct BoxCase {
    const char* name;
    MessageIcon icon;
    QMessageBox::Icon shown;
};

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
    canon.TimeB.Interval = 10;
    Toolbar1_ButtonClick(canon, canon.Toolbar1.button(keys::kFeu));
    shown.session.settle();
    QtMessageBox port;
    int acknowledged = 0;
    port.setAcknowledge([&acknowledged] { ++acknowledged; });
    const std::string text = "Ce tir est déjà enregistré.";
    // A box that waited for OK would hold the test here: it is closed after a
    // while, so that such a box fails the test rather than hangs it.
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    rescue.start(3000);

    port.Show(text, c.icon, "Pimo");
    shown.session.settle();

    const QList<QMessageBox*> boxes = shown.frame->findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1) << "the box stands over the frame";
    QMessageBox& box = *boxes.front();
    EXPECT_TRUE(box.isVisible()) << "the handler returned with the box still open";
    EXPECT_EQ(box.windowModality(), Qt::WindowModal);
    EXPECT_EQ(QApplication::activeModalWidget(), &box) << "nothing else can be clicked";
    EXPECT_EQ(box.text(), QString::fromStdString(text));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Pimo"));
    EXPECT_EQ(box.icon(), c.shown);
    EXPECT_EQ(box.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(box.font().pixelSize(),
              standInFont(Font{}, shown.frame->viewport().scale()).pixelSize())
        << "its text grows with the layout";

    const float start = canon.FlightTime;
    EXPECT_TRUE(QTest::qWaitFor([&] { return canon.FlightTime >= start + 3 * canon.dt; }, 5000))
        << "the ball flies on while the box is open";

    EXPECT_EQ(acknowledged, 0);
    box.button(QMessageBox::Ok)->click();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return shown.frame->findChildren<QMessageBox*>().isEmpty(); }, 5000))
        << "OK closes the box for good";
    EXPECT_EQ(acknowledged, 1) << "and tells the core once";
}

INSTANTIATE_TEST_SUITE_P(
    Icons, MessageBoxOverTheFrame,
    ::testing::Values(BoxCase{"Error", MessageIcon::Error, QMessageBox::Critical},
                      BoxCase{"Warning", MessageIcon::Warning, QMessageBox::Warning}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return info.param.name; });

}  // namespace
}  // namespace pimo::desktop
