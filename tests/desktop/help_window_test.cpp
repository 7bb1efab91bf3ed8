// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help over the scene: how it opens and closes, what it tells, and that
// it stays readable and crisp at every scale while the scene runs on.

#include "desktop/help/help_window.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

#include "active_program.h"
#include "desktop/help/help_document.h"
#include "desktop/painting/picture_files.h"
#include "range/keys.h"

namespace pimo::desktop {
namespace {

// Drives a running program by key presses and mouse clicks, then compares the help window with the
// state in the canon, the scene's geometry, the target's SVG file and the frame's scale. Each test
// that needs a window builds its own ActiveProgram, so an open help or a flying shot never carries
// over to another test. Opening comes first, by F1 or by status panel 1; the tests then read the
// text widget's document, where both the words and the scaled pictures are kept. The style sheet
// test stands apart and calls only the scaling function.
void clickPanel(RunningProgram& program, std::size_t index)
{
    QTest::mouseClick(program.view().statusBar()->panelWidget(index), Qt::LeftButton);
}

// The text as a pupil reads it, with its no-break spaces as plain ones.
QString readText(const HelpWindow& help)
{
    QString text = help.text()->toPlainText();
    // contains() compares character by character, so a phrase typed with ordinary spaces would not
    // be found in text holding U+00A0.
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text;
}

// One way to open the help paired with one way to close it, both applied to the same fresh
// program.
struct OpenCloseCase {
    // Becomes the end of the test's name, so it must be unique in the list and hold only letters,
    // digits and underscores.
    const char* name;
    std::function<void(ActiveProgram&)> open;
    std::function<void(ActiveProgram&)> close;
};

class HelpOpensAndCloses : public ::testing::TestWithParam<OpenCloseCase> {};

TEST_P(HelpOpensAndCloses, AsThePupilAsks)
{
    ActiveProgram program;
    HelpWindow& help = program.help();
    // F1 and the panel both toggle, so with a help already open the first step would close it and
    // the checks below would be reversed.
    ASSERT_FALSE(help.isVisible()) << "closed at start";

    GetParam().open(program);
    // The canon's flag and the widget are checked separately, because one could change without the
    // other.
    EXPECT_TRUE(program.canon().helpShown);
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(help.text()->hasFocus()) << "ready to scroll";

    GetParam().close(program);
    EXPECT_FALSE(program.canon().helpShown);
    EXPECT_FALSE(help.isVisible());
}

// F1 and panel 1 each appear on both sides, as toggles. The last case opens with one and closes
// with the other, which works only if both act on the same shown state.
INSTANTIATE_TEST_SUITE_P(
    Ways, HelpOpensAndCloses,
    ::testing::Values(
        OpenCloseCase{"F1_then_F1", [](auto& p) { press(p, Qt::Key_F1); },
                      [](auto& p) { press(p, Qt::Key_F1); }},
        OpenCloseCase{"F1_then_Escape", [](auto& p) { press(p, Qt::Key_F1); },
                      [](auto& p) { press(p, Qt::Key_Escape); }},
        OpenCloseCase{"F1_then_close_box", [](auto& p) { press(p, Qt::Key_F1); },
                      [](auto& p) { QTest::mouseClick(p.help().closeBox(), Qt::LeftButton); }},
        OpenCloseCase{"F1_then_Fermer", [](auto& p) { press(p, Qt::Key_F1); },
                      [](auto& p) { QTest::mouseClick(p.help().closeButton(), Qt::LeftButton); }},
        OpenCloseCase{"panel_then_panel", [](auto& p) { clickPanel(p, 1); },
                      [](auto& p) { clickPanel(p, 1); }},
        OpenCloseCase{"panel_then_F1", [](auto& p) { clickPanel(p, 1); },
                      [](auto& p) { press(p, Qt::Key_F1); }}),
    [](const ::testing::TestParamInfo<OpenCloseCase>& info) { return info.param.name; });

TEST(Help, OpensFromNoOtherPanel)
{
    ActiveProgram program;
    // Panel 1 is left out because it is the one that opens the help. The program is shared by the
    // whole loop, so a help opened by one panel can also affect the results of the next ones.
    for (std::size_t index = 2; index <= 6; ++index) {
        clickPanel(program, index);
        EXPECT_FALSE(program.canon().helpShown) << "panel " << index;
    }
}

TEST(Help, NamesEveryToolbarButtonWithItsOwnPicture)
{
    ActiveProgram program;
    press(program, Qt::Key_F1);
    const QString text = readText(program.help());
    const QStringList pictures = helpPictureNames();
    for (const Button& button : program.canon().Toolbar1.Buttons) {
        if (button.Style != ButtonStyle::Push) {
            continue;
        }
        const QString name = QString::fromStdString(button.ToolTipText);
        EXPECT_TRUE(text.contains(name)) << name.toStdString();
        // mid(2) drops the leading ":/" of the resource path, since the help's names go without
        // it: ":/pictures/toolbar/fire.svg" is looked up as "pictures/toolbar/fire.svg".
        const QString picture =
            pictureResource(Picture{PictureSet::ToolbarIma, button.Image}).mid(2);
        EXPECT_TRUE(pictures.contains(picture)) << name.toStdString();
    }
}

TEST(Help, WritesTheEquationsOfTheMotionTheVersionAndTheLicence)
{
    ActiveProgram program;
    press(program, Qt::Key_F1);
    const QString text = readText(program.help());
    // The version macro must be a string literal, as the compiler joins it to its neighbours. The
    // full stop after it marks its end: an expected 1.2 does not match a help that says 1.20.
    for (const char* line :
         {"x(t) = Vo·cos α·t", "z(t) = −½·g·t² + Vo·sin α·t", "d = Vo²·sin 2α / g",
          "h = (Vo·sin α)² / 2g", "T = 2·Vo·sin α / g", "Pimo, version " PIMO_EXPECTED_VERSION ".",
          "Pimo est un logiciel libre", "(GPL-3.0-or-later)"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
    }
}

// The bullseye's centre in the target's picture, as the picture draws it.
QPointF bullseyeInPicture()
{
    QFile file(QStringLiteral(PIMO_ASSETS_DIR "/pictures/target.svg"));
    if (!file.open(QIODevice::ReadOnly)) {
        // ASSERT_ macros need a function returning void, so the failure is recorded here and the
        // caller goes on with the point (0, 0).
        ADD_FAILURE() << "no target picture";
        return {};
    }
    // The quote after r="1 keeps out radii such as 10 or 1.5, and the first match in the file
    // wins. The attributes must stand in the order cx, cy, r. The raw string needs its own
    // delimiter because the pattern itself contains a parenthesis followed by a quote.
    static const QRegularExpression disc(
        QStringLiteral(R"re(<circle cx="([\d.]+)" cy="([\d.]+)" r="1")re"));
    const QRegularExpressionMatch centre = disc.match(QString::fromUtf8(file.readAll()));
    EXPECT_TRUE(centre.hasMatch()) << "the bullseye's white centre";
    return {centre.captured(1).toDouble(), centre.captured(2).toDouble()};
}

// The help's table of the target seen from the muzzle, against the target as
// the scene places and draws it and the muzzle at each cannon position.
TEST(Help, GivesTheTargetsCentreSeenFromTheMuzzleAtEveryAngle)
{
    ActiveProgram program;
    press(program, Qt::Key_F1);
    const Canon& canon = program.canon();
    const QPointF bullseye = bullseyeInPicture();
    // One unit of the picture counts as one unit of the scene. The picture's y grows downwards
    // while the scene's heights grow upwards, hence the sum for x and the difference for z.
    const double x = canon.Cible.Left + bullseye.x();
    const double z = canon.Cible.Top - bullseye.y();

    QStringList angles;
    QStringList distances;
    QStringList heights;
    for (QTextBlock block = program.help().text()->document()->begin(); block.isValid();
         block = block.next()) {
        // Every block inside a table leads to the same table, so only the block of its first cell
        // is let through. Without that last condition the columns would be collected again for
        // each cell. Blocks outside a table give a null pointer, which is tested before any cell
        // is read.
        if (const auto* table = qobject_cast<QTextTable*>(QTextCursor(block).currentTable());
            table != nullptr &&
            table->cellAt(0, 0).firstCursorPosition().block().text() == QStringLiteral("α") &&
            block == table->cellAt(0, 0).firstCursorPosition().block()) {
            // Column 0 holds the row headings. The three lists grow together, so they always have
            // the same length.
            for (int column = 1; column < table->columns(); ++column) {
                const auto cell = [&](int row) {
                    return table->cellAt(row, column).firstCursorPosition().block().text();
                };
                angles << cell(0);
                distances << cell(1);
                heights << cell(2);
            }
        }
    }
    // From 0° to 90° in steps of 5° makes 90 / 5 + 1 = 19 positions. The check is fatal because
    // the loop below indexes the lists up to 18.
    ASSERT_EQ(angles.size(), 19);
    for (int position = 0; position < 19; ++position) {
        const auto at = static_cast<std::size_t>(position);
        EXPECT_EQ(angles[position], QStringLiteral("%1°").arg(position * 5));
        EXPECT_EQ(distances[position].toLong(), std::lround(x - canon.MuzzleX.at(at)))
            << position * 5 << "°";
        // The height is positive when the muzzle is above the bullseye. Text that is not a number
        // reads as 0 and so fails unless 0 is the rounded value.
        EXPECT_EQ(heights[position].toLong(), std::lround(canon.MuzzleZ.at(at) - z))
            << position * 5 << "°";
    }
    const QString text = readText(program.help());
    EXPECT_FALSE(text.contains(QStringLiteral("{{"))) << "every figure filled in";
    // Position 9 is 9 × 5 = 45°, so the worked sentence must quote the very figures of that
    // column.
    EXPECT_TRUE(text.contains(
        QStringLiteral("à α = 45°, D = %1 m et h = %2 m").arg(distances[9], heights[9])));
}

TEST(HelpStyleSheet, ScalesEveryLengthInPixelsAndNothingElse)
{
    struct Case {
        const char* css;
        double scale;
        const char* scaled;
    };
    // Lengths are rounded to whole pixels: 15 × 1.28 = 19.2 gives 19, and 6 × 3.6 = 21.6 gives 22.
    // At 0.4 a 1px border would round to nothing but stays at 1, while 0px remains 0. Percentages
    // and the digits of a colour are left alone.
    const Case cases[] = {
        {"p { font-size: 15px; line-height: 125%; }", 1.28,
         "p { font-size: 19px; line-height: 125%; }"},
        {"td { padding-top: 2.5px; padding-left: 6px; }", 3.6,
         "td { padding-top: 9px; padding-left: 22px; }"},
        {"table { border-width: 1px; margin: 0px; }", 0.4,
         "table { border-width: 1px; margin: 0px; }"},
        {"span { color: #1565c0; }", 2, "span { color: #1565c0; }"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scaledStyleSheet(QString::fromLatin1(c.css), c.scale),
                  QString::fromLatin1(c.scaled))
            << c.css << " at " << c.scale;
    }
}

class HelpOnScreen : public ::testing::TestWithParam<QSize> {};

TEST_P(HelpOnScreen, LiesOverTheSceneInTheLayoutsScale)
{
    ActiveProgram program(GetParam());
    press(program, Qt::Key_F1);
    const double scale = program.frame->viewport().scale();
    const HelpWindow& help = program.help();
    const QRect scene = program.view().scene()->geometry();
    EXPECT_EQ(help.geometry().left(), scene.left());
    EXPECT_EQ(help.geometry().width(), scene.width());
    // QRect's bottom() is the last row inside the rectangle, so these strict comparisons let the
    // help touch the bars but not overlap them.
    EXPECT_GT(help.geometry().top(), program.view().toolbar()->geometry().bottom());
    EXPECT_LT(help.geometry().bottom(), program.view().statusBar()->geometry().top());

    const QTextDocument& document = *help.text()->document();
    // The search leaves its cursor at the end of the words found, and that position leads to their
    // paragraph. Were the words missing, the block would be invalid and the font size below would
    // not match.
    const QTextBlock body =
        document.findBlock(document.find(QStringLiteral("Un canon")).position());
    EXPECT_EQ(body.charFormat().font().pixelSize(), std::lround(16 * scale))
        << "the opening words, at 16 pixels of the layout";
    // Every picture drawn at the device's resolution, not stretched from a small one.
    for (const QString& name : helpPictureNames()) {
        const auto picture = pictureOfResource(QStringLiteral(":/") + name);
        const PixelSize design = pictureSize(picture);
        // Looked up under the same relative name as in the help's picture list. A missing picture
        // gives a null pixmap of size 0 × 0, which fails the comparison.
        const QPixmap shown =
            document.resource(QTextDocument::ImageResource, QUrl(name)).value<QPixmap>();
        EXPECT_EQ(shown.size(),
                  QSize(std::lround(design.width * scale), std::lround(design.height * scale)))
            << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HelpOnScreen,
                         ::testing::Values(QSize(1024, 768), QSize(3840, 2160)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return testing::screenName(info.param);
                         });

TEST(Help, FollowsTheLayoutWhenTheScreenChanges)
{
    ActiveProgram program(QSize(1024, 768));
    press(program, Qt::Key_F1);
    const QUrl fire(QStringLiteral("pictures/toolbar/fire.svg"));
    // Taken once and read again after the resize, so the redrawn pictures must land in this same
    // document.
    const QTextDocument& document = *program.help().text()->document();
    // Both widths fit a design width of 32: 32 × 1.28 = 40.96 gives 41 here, and 32 × 1.8 = 57.6
    // gives 58 after the resize.
    ASSERT_EQ(document.resource(QTextDocument::ImageResource, fire).value<QPixmap>().width(), 41);

    program.frame->resize(1920, 1080);
    EXPECT_EQ(program.help().width(), program.view().scene()->width());
    EXPECT_EQ(document.resource(QTextDocument::ImageResource, fire).value<QPixmap>().width(), 58)
        << "drawn again at 1.8 times its size";
}

TEST(Help, LetsTheFlightRunOnWhileItIsRead)
{
    ActiveProgram program;
    QTest::mouseClick(&program.button(keys::kFeu), Qt::LeftButton);
    press(program, Qt::Key_F1);
    ASSERT_TRUE(program.help().isVisible());
    EXPECT_TRUE(program.session.timers().timer(kTimeB).isActive());

    // Ticking by hand makes the flight advance by a known number of steps, without waiting on the
    // clock.
    program.session.timers().tick(kTimeB);
    program.session.timers().tick(kTimeB);
    // Exact equality holds because dt + dt is exactly 2 × dt in binary floating point; a longer
    // run of steps could differ by rounding.
    EXPECT_EQ(program.canon().FlightTime, 2 * program.canon().dt);
    EXPECT_TRUE(program.canon().boulet[0].Visible);
    EXPECT_TRUE(program.help().isVisible());
    EXPECT_TRUE(program.button(keys::kAnnuler).isEnabled())
        << "the toolbar answers beside the help";
}

// A key the scene would take, such as the remote's "next page", scrolls the
// help instead while the pupil reads it.
TEST(Help, KeepsItsReadingKeysForScrolling)
{
    ActiveProgram program;
    QShortcut sceneKey(QKeySequence(Qt::Key_PageDown), program.frame.get());
    // With the application as its context the shortcut also competes for the key while the focus
    // is in the help, which is the conflict under test.
    sceneKey.setContext(Qt::ApplicationShortcut);
    QSignalSpy sceneTookIt(&sceneKey, &QShortcut::activated);
    press(program, Qt::Key_F1);
    const QScrollBar& bar = *program.help().text()->verticalScrollBar();
    // If the whole text fitted in the window, Page Down could not move the bar and the next check
    // would mean nothing.
    ASSERT_GT(bar.maximum(), 0);

    press(program, Qt::Key_PageDown);
    EXPECT_GT(bar.value(), 0);
    EXPECT_EQ(sceneTookIt.size(), 0);

    press(program, Qt::Key_Escape);
    // The same key now reaches the shortcut, which also proves that the count of 0 above did not
    // come from a shortcut that never fires.
    press(program, Qt::Key_PageDown);
    EXPECT_EQ(sceneTookIt.size(), 1) << "the scene has its key back once the help is closed";
}

}  // namespace
}  // namespace pimo::desktop
