// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The motion read off the trace dots in the window: a dot's tool tip, the
// arrows, the data on the clipboard and in a file, and the plot copied and saved.

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QHelpEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "active_program.h"
#include "aiming/angle.h"
#include "commands/motion_commands.h"
#include "desktop/files/plot_picture.h"
#include "desktop/files/qt_data_out.h"
#include "desktop/painting/unit_mapping.h"
#include "range/constants.h"
#include "range/dot_stamp.h"
#include "range/firing.h"
#include "range/toolbar_click.h"
#include "results/dot_readout.h"
#include "results/legend.h"
#include "results/motion_rows.h"
#include "results/velocity_arrows.h"
#include "tiny_disk.h"
#include "ui/number_text.h"

namespace pimo::desktop {
namespace {

// The program at 1024 x 768 with two traced shots landed.
class MotionInTheWindow : public ::testing::Test {
protected:
    // Sets up what the tests below read. Tracing is switched on before the shots, and the shot at
    // 55 m/s goes last, so the highest dot indices belong to it and its tips can be checked
    // against reckonedTip.
    MotionInTheWindow()
    {
        Canon& canon = program.canon();
        Toolbar1_ButtonClick(canon, canon.Toolbar1.button("Trace"));
        // The positions are 5 degrees apart, so 9 gives the 45 degrees that reckonedTip counts on.
        // Changing it here means changing it there.
        canon.AngleIndex = 9;
        ApplyAngle(canon);
        for (const double speed : {40.0, 55.0}) {
            canon.launch.Vo = speed;
            Toolbar1_ButtonClick(canon, canon.Toolbar1.button("Feu"));
            // The ticks are called by hand until the core stops its timer, so a flight takes no
            // real time and lands before the next shot is fired.
            while (canon.TimeB.Enabled) {
                followFlightTick(canon, TimeB_Timer(canon));
            }
        }
        // The shots were driven on the core directly and not by events of the window, so the
        // session settles before a test looks at the widgets.
        program.session.settle();
    }

    Canon& canon() { return program.canon(); }
    SceneWidget& scene() { return *program.view().scene(); }

    // Where the middle of dot `member` shows in the scene widget.
    QPoint pixelOf(std::int16_t member)
    {
        const pimo::ScenePoint centre = dotCentre(canon().boulet[member]);
        // The mapping is built anew on each call from the scene's present size, so the pixel stays
        // right after a resize.
        const UnitMapping mapping(canon().Fond, QSizeF(scene().size()),
                                  sceneLayoutScale(canon(), scene().width()));
        return mapping.toPixels(centre.x, centre.z).toPoint();
    }

    // Rests the pointer at `pixel` of the scene, as Qt asks for a tool tip.
    void restAt(QPoint pixel)
    {
        // The event is sent straight to the scene and handled before sendEvent returns, with no
        // hover delay to wait for. It skips Qt's own decision whether a tool tip is due, which the
        // test with another active window needs.
        QHelpEvent event(QEvent::ToolTip, pixel, scene().mapToGlobal(pixel));
        QApplication::sendEvent(&scene(), &event);
    }

    QFileDialog* saveDialog()
    {
        // Hidden dialogs are passed over, so one that was accepted earlier but not yet deleted is
        // not taken for the new one. The result is null when none is open.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QFileDialog*>(window);
                dialog != nullptr && dialog->isVisible()) {
                return dialog;
            }
        }
        return nullptr;
    }

    // Ctrl+S, then the path typed into the file dialog and accepted, and a file
    // already there replaced.
    void saveAs(const QString& path)
    {
        press(program, Qt::Key_S, Qt::ControlModifier);
        // The dialog may be deleted once it is accepted. The QPointer then turns null, which the
        // search for a question further down relies on.
        const QPointer<QFileDialog> dialog = saveDialog();
        // A fatal assertion leaves only this helper. The calling test runs on, and its own checks
        // on the file or the messages come next.
        ASSERT_NE(dialog, nullptr) << "no file dialog";
        dialog->selectFile(path);
        // QFileDialog::accept is protected, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
        QApplication::processEvents();
        // The question appears only when the path already exists. For a new name the dialog is
        // gone or has no such child, and nothing is clicked.
        if (auto* question = dialog != nullptr ? dialog->findChild<QMessageBox*>() : nullptr) {
            question->button(QMessageBox::Yes)->click();
            QApplication::processEvents();
        }
    }

    ActiveProgram program;
};

// The second shot's tip at time `t`, reckoned by hand: 55 m/s at 45 degrees
// from the muzzle under 9.81 m/s², two decimals with `separator`.
QString reckonedTip(double t, const QString& separator)
{
    const double alpha = 45 * 3.14159 / 180;
    // The float literal widens to about 9.8100004, as a g held in single precision does, so that
    // both sides round from the same value.
    const double g = 9.81F;
    // For t = 1, vx is 38.89 and vz is 38.89 - 9.81 = 29.08, which gives x = 38.89, z = 38.89 -
    // 4.905 = 33.99 and v = 48.56.
    const double vx = 55 * std::cos(alpha);
    const double vz = 55 * std::sin(alpha) - g * t;
    const auto number = [&](double value) {
        // QString::number writes a point whatever the locale, so the separator is put in
        // afterwards.
        return QString::number(value, 'f', 2).replace(QLatin1Char('.'), separator);
    };
    return QStringLiteral(
               "Tir 2 (bleu marine)\nt = %1 s\nx = %2 m\nz = %3 m\n"
               "vx = %4 m.s-1\nvz = %5 m.s-1\nv = %6 m.s-1")
        .arg(number(t), number(vx * t), number(55 * std::sin(alpha) * t - g * t * t / 2),
             number(vx), number(vz), number(std::hypot(vx, vz)));
}

TEST_F(MotionInTheWindow, ARestingPointerReadsTheDotUnderItAndNothingElsewhere)
{
    // The second shot is back at the muzzle's height after 2 × 38.89 / 9.81, about 7.9 s, or 31
    // ticks of 250 ms. Twenty dots back from the last is therefore still in that shot, as the "Tir
    // 2" of the expected tip requires.
    const auto member = static_cast<std::int16_t>(canon().BallIndex - 20);
    restAt(pixelOf(member) + QPoint(1, 1));
    ASSERT_TRUE(QToolTip::isVisible());
    const QString separator = QString::fromStdString(canon().ports.locale.DecimalSeparator());
    // The time is taken from the tip itself, so the test need not know which tick the dot stands
    // for. \W accepts a point or a comma here; the comparison of the whole text then checks the
    // separator.
    const QRegularExpressionMatch time =
        QRegularExpression(QStringLiteral("\nt = ([0-9]+)\\W([0-9]{2}) s\n"))
            .match(QToolTip::text());
    ASSERT_TRUE(time.hasMatch()) << QToolTip::text().toStdString();
    const double t = time.captured(1).toDouble() + time.captured(2).toDouble() / 100;
    // Quarters are exact in binary, so comparing with 0 is sound: 2 + 75 / 100 is exactly 2.75 and
    // leaves nothing, while 2.80 would leave about 0.05.
    EXPECT_EQ(std::fmod(t, 0.25), 0) << "a dot stands at a tick of 250 ms";
    EXPECT_EQ(QToolTip::text().toStdString(), reckonedTip(t, separator).toStdString());

    restAt(QPoint(scene().width() - 4, 4));
    // QToolTip hides its tip after a short delay and not at once, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
        << "the sky has no readout";
}

// A pupil points at the projector while another window has the keyboard.
TEST_F(MotionInTheWindow, ADotsToolTipShowsWhileAnotherWindowIsActive)
{
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_FALSE(program.frame->isActiveWindow());
    // A tip left over from before would satisfy the wait below at once.
    QToolTip::hideText();
    const auto member = static_cast<std::int16_t>(canon().BallIndex - 20);
    // A real mouse move is needed here. By default Qt gives tool tips only to the active window's
    // widgets, and an event sent by restAt would go round that rule. The wait covers Qt's hover
    // delay.
    QTest::mouseMove(&scene(), pixelOf(member) + QPoint(1, 1));
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000));
    QToolTip::hideText();
}

TEST_F(MotionInTheWindow, TheArrowsFollowTheirKeysAndTheDotsUndone)
{
    const auto arrows = [this] { return scene().scenePainter().arrows().arrowCount(); };
    // What the core gives, arrow by arrow, for the dots on the scene now.
    const auto given = [this](bool changes) {
        std::size_t count = 0;
        for (std::int16_t member = 1; member <= canon().BallIndex; ++member) {
            count += velocityArrow(canon(), member) ? 1 : 0;
            if (const auto parts = componentArrows(canon(), member)) {
                // vx and vz, but a component of length 0, as at the apex, is not drawn.
                for (const Arrow& part : *parts) {
                    count += part.head.x != part.tail.x || part.head.z != part.tail.z ? 1 : 0;
                }
            }
            count += changes && changeArrow(canon(), member) ? 1 : 0;
        }
        return count;
    };
    EXPECT_EQ(arrows(), 0U);
    press(program, Qt::Key_V);
    // A floor under the comparison that follows, which two empty counts would also pass.
    EXPECT_GT(arrows(), 3U);
    EXPECT_EQ(arrows(), given(false));
    press(program, Qt::Key_V, Qt::ShiftModifier);
    // given(false) leaves the change arrows out even now that they are shown, so the painter must
    // hold more than that.
    EXPECT_GT(arrows(), given(false));
    EXPECT_EQ(arrows(), given(true));

    const auto dots = canon().BallIndex;
    press(program, Qt::Key_Backspace);  // "Annuler": the second shot goes
    ASSERT_LT(canon().BallIndex, dots);
    EXPECT_EQ(arrows(), given(true));
    press(program, Qt::Key_Delete);  // "Effacer"
    EXPECT_EQ(arrows(), 0U);
}

TEST_F(MotionInTheWindow, ARightClickOnTheSceneOffersTheMotionsCommandsWithTheirKeys)
{
    // Pressed first so that the menu opens with one arrow command checked and the other not, and
    // both states are seen below.
    press(program, Qt::Key_V);
    const QPoint sky(scene().width() - 10, 10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, sky, scene().mapToGlobal(sky));
    QApplication::sendEvent(&scene(), &event);
    // The test runs on while the menu is open, so the scene has to show it without blocking, as a
    // child with this object name.
    auto* menu = scene().findChild<QMenu*>(QStringLiteral("sceneMenu"));
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts.push_back(action->text());
        }
    }
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("Vecteurs vitesse\tV"),
                           QStringLiteral("Variations de vitesse\tMaj+V"),
                           QStringLiteral("Règle\tM"), QStringLiteral("Copier les données\tCtrl+C"),
                           QStringLiteral("Enregistrer les données…\tCtrl+S"),
                           QStringLiteral("Pause\tP"), QStringLiteral("Pas suivant\t.")}));
    // This list still holds the separators that `texts` left out, so indices 0 and 1 are right
    // only while no separator stands before or between the first two commands.
    const QList<QAction*> actions = menu->actions();
    EXPECT_TRUE(actions[0]->isChecked());
    EXPECT_FALSE(actions[1]->isChecked());
    actions[1]->trigger();
    EXPECT_TRUE(canon().velocityChangesShown) << "the menu's command reaches the core";
    menu->close();
}

// A table of numbers as the locale writes them, back into numbers.
std::vector<std::vector<double>> numbersOf(const QString& text, QChar field,
                                           const std::string& decimal)
{
    std::vector<std::vector<double>> rows;
    // Either line ending is accepted, and the empty piece after the last one is dropped. The text
    // must hold at least the header, since removeFirst needs an entry to remove.
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
    lines.removeFirst();  // the header
    for (const QString& line : lines) {
        std::vector<double> row;
        QStringList cells = line.split(field);
        cells.removeAt(1);  // the colour's name
        for (const QString& cell : cells) {
            const std::optional<double> number = readNumber(cell.toStdString(), decimal);
            // The check does not abort, as a fatal one cannot be used in a function that returns a
            // value. A 0 takes the place of an unreadable cell, so the columns after it keep their
            // positions.
            EXPECT_TRUE(number.has_value()) << cell.toStdString();
            row.push_back(number.value_or(0));
        }
        rows.push_back(row);
    }
    return rows;
}

// Every drawn dot, each row with its shot's conditions; the dot that ends a
// flight below the scene's bottom has none.
void expectEveryDot(const Canon& canon, const std::vector<std::vector<double>>& rows)
{
    // Each shot has one dot without a row, the one that ends it: 60 dots from 2 shots would give
    // 58 rows. The count is asserted first because `rows` is indexed below without a check.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(canon.BallIndex) - canon.shots.size());
    std::size_t line = 0;
    for (std::int16_t member = 1; member <= canon.BallIndex; ++member) {
        const DotReadout dot = *readPlacedBall(canon, member);
        // The dot below the scene's bottom is skipped without advancing `line`, which keeps rows
        // and drawn dots in step.
        if (canon.boulet[member].Top < 0) {
            continue;
        }
        const LaunchSettings& settings = dot.settings;
        // In the order of the file's columns, less the colour that numbersOf removed. The angle is
        // rounded to a tenth, so 44.9999 degrees counts as 45, and the mass goes from kilograms to
        // grams.
        const std::vector<double> expected{static_cast<double>(dot.shot),
                                           settings.Vo,
                                           std::round(degreesOf(settings.alpha) * 10) / 10,
                                           settings.g,
                                           settings.mb * 1000,
                                           settings.air,
                                           dot.t,
                                           dot.x,
                                           dot.z,
                                           dot.vx,
                                           dot.vz,
                                           dot.v};
        const std::vector<double>& row = rows[line++];
        ASSERT_EQ(row.size(), expected.size());
        for (std::size_t i = 0; i < row.size(); ++i) {
            // The tolerance grows with the value, about 0.000056 for 55 and 0.000001 for 0, so
            // cells cut to two decimals like the tool tip's would fail.
            EXPECT_NEAR(row[i], expected[i], 1e-6 * (1 + std::abs(expected[i])))
                << "dot " << member << ", column " << i;
        }
    }
}

TEST_F(MotionInTheWindow, CtrlCPutsEveryDotOnTheClipboardAsTextAndCsvThatReadBackAsNumbers)
{
    press(program, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const std::string decimal = canon().ports.locale.DecimalSeparator();
    expectEveryDot(canon(), numbersOf(data->text(), QLatin1Char('\t'), decimal));
    // Where the comma is the decimal sign, fields are parted by semicolons; otherwise "1,5" would
    // split into two cells.
    const QChar comma = decimal == "," ? QLatin1Char(';') : QLatin1Char(',');
    expectEveryDot(canon(), numbersOf(QString::fromUtf8(data->data(QStringLiteral("text/csv"))),
                                      comma, decimal));
}

TEST_F(MotionInTheWindow, CtrlSWritesTheCsvWhereChosenAndAPathRefusedLosesNothing)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tirs.csv"));
    saveAs(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    const std::string decimal = canon().ports.locale.DecimalSeparator();
    // Compared byte for byte with the core's rows, so the writer may add or translate nothing,
    // line endings included.
    EXPECT_EQ(written.toStdString(), motionRows(canon(), RowLayout::Csv, decimal));
    expectEveryDot(canon(),
                   numbersOf(QString::fromUtf8(written),
                             decimal == "," ? QLatin1Char(';') : QLatin1Char(','), decimal));
    EXPECT_TRUE(program.messages.shown.empty());

    const std::int16_t dots = canon().BallIndex;
    // The folder "absent" does not exist, so the file cannot be created. The message is expected
    // to name the file alone, without its folder.
    saveAs(folder.filePath(QStringLiteral("absent/tirs.csv")));
    ASSERT_EQ(program.messages.shown.size(), 1U);
    EXPECT_EQ(program.messages.shown[0].text, " Impossible d'enregistrer le fichier : tirs.csv");
    EXPECT_EQ(canon().BallIndex, dots);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), written) << "the file saved before is untouched";
}

TEST_F(MotionInTheWindow, TheGraphWindowCopiesAndSavesItsPlotInVectorsAndPixels)
{
    press(program, Qt::Key_G);
    ASSERT_TRUE(canon().Graphefond.Visible);
    // The same keys that copy and save the dots' data act on the plot while the graph window is
    // shown.
    press(program, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const QByteArray svg = data->data(QStringLiteral("image/svg+xml"));
    EXPECT_TRUE(svg.contains("<svg")) << "a vector picture";
    EXPECT_TRUE(svg.contains("x(t) = ")) << "whose texts stay texts";
    // If no image is on the clipboard, the cast yields a null image of width 0, which the width
    // check catches.
    const QImage image = qvariant_cast<QImage>(data->imageData());
    const QSize onScreen = program.view().findChild<QWidget*>(QStringLiteral("Graphefond"))->size();
    EXPECT_NEAR(image.width(), onScreen.width(), 2) << "at the screen's resolution";
    EXPECT_TRUE(data->text().contains(QStringLiteral("2 (bleu marine)\t55\t")));
    EXPECT_TRUE(data->text().contains(QStringLiteral("z(x) = ")));

    QTemporaryDir folder;
    struct Case {
        QString name;
        QByteArray start;
    };
    // Each format is recognised by its first bytes. In "\x89PNG" the escape ends before the P,
    // which is no hexadecimal digit.
    for (const Case& c : {Case{QStringLiteral("graphes.svg"), "<?xml"},
                          Case{QStringLiteral("graphes.png"), "\x89PNG"},
                          Case{QStringLiteral("graphes.pdf"), "%PDF"}}) {
        SCOPED_TRACE(c.name.toStdString());
        saveAs(folder.filePath(c.name));
        QFile file(folder.filePath(c.name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith(c.start));
    }
}

// What a classroom prints: texts and lines as vectors, on white, and a PNG
// the size of an A4 page at 300 dpi when the pupil picks it.
TEST_F(MotionInTheWindow, TheSavedPlotsPrintOnWhiteWithVectorTexts)
{
    press(program, Qt::Key_G);
    ASSERT_TRUE(canon().Graphefond.Visible);
    QTemporaryDir folder;
    // Saves as saveAs does but can also pick a filter, since a .png name alone does not tell the
    // page-sized picture from the screen-sized one. A missing dialog is reported with ADD_FAILURE
    // because the lambda returns a value.
    const auto saved = [&](const QString& name, const QString& filter = {}) {
        press(program, Qt::Key_S, Qt::ControlModifier);
        const QPointer<QFileDialog> dialog = saveDialog();
        if (dialog == nullptr) {
            ADD_FAILURE() << "no file dialog";
            return QByteArray();
        }
        if (!filter.isEmpty()) {
            dialog->selectNameFilter(filter);
        }
        dialog->selectFile(folder.filePath(name));
        QMetaObject::invokeMethod(dialog, "accept");
        QApplication::processEvents();
        QFile file(folder.filePath(name));
        // A file that cannot be opened gives empty bytes. Those would pass the checks below that
        // something is absent, so each of these stands with a check that something is present.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    const QByteArray svg = saved(QStringLiteral("graphes.svg"));
    EXPECT_FALSE(svg.contains("<image"))
        << "no picture of pixels in it, the axis names drawn in lines";
    EXPECT_TRUE(svg.contains("x(t) = ")) << "the tables' texts as texts";
    const QByteArray pdf = saved(QStringLiteral("graphes.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_FALSE(pdf.contains("/Subtype /Image")) << "no picture of pixels in it";
    // Also matches /FontFile2 and /FontFile3, the keys for other kinds of embedded font.
    EXPECT_TRUE(pdf.contains("/FontFile")) << "its texts in their fonts";

    for (const bool page : {false, true}) {
        SCOPED_TRACE(page ? "for printing" : "at the screen's size");
        const QImage image = QImage::fromData(saved(
            page ? QStringLiteral("graphes-page.png") : QStringLiteral("graphes.png"),
            page ? QStringLiteral("Image PNG à imprimer, page A4 à 300 ppp (*.png)") : QString()));
        ASSERT_FALSE(image.isNull());
        if (page) {
            // A4 is 297 by 210 mm: 297 / 25.4 × 300 rounds to 3508 and 210 / 25.4 × 300 to 2480.
            EXPECT_EQ(image.size(), QSize(3508, 2480)) << "an A4 page across";
            // The image holds whole dots per metre. 300 dpi is stored as 11811, which times 0.0254
            // m to the inch gives 299.9994, hence the tolerance.
            EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, 300, 0.5);
        }
        for (const QPoint corner : {QPoint(1, 1), QPoint(image.width() - 2, image.height() - 2),
                                    QPoint(image.width() / 2, 2)}) {
            // The comparison includes the alpha channel, so a transparent background does not pass
            // for white.
            EXPECT_EQ(image.pixelColor(corner), QColor(Qt::white)) << "on white";
        }
    }
}

// Names a FAT or NTFS USB key takes.
TEST(ProposedFileNames, HoldNoCharacterAUsbKeyRefuses)
{
    for (const std::string_view name :
         {kDataFileName, kPlotFileName, std::string_view(kPlotDocumentName)}) {
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(name.find_first_of("\\/:*?\"<>|"), std::string_view::npos);
    }
}

struct FullDiskCase {
    const char* name;
    // Whether the graph window must be shown for Ctrl+S to write this file; when it is hidden, the
    // dots' data are saved.
    bool graphWindow;
};

// Every file the program writes, over an old one and under a new name, on a
// disk with no room left: the old file stays whole, no new file is left, and
// the box says so.
TEST_F(MotionInTheWindow, AFullDiskKeepsTheOldFileWholeAndSaysSo)
{
    testing::TinyDisk disk(16);
    if (!disk.mounted()) {
        GTEST_SKIP() << "no file system can be mounted here (" << disk.whyNot()
                     << "): the full disk is not tried";
    }
    const QByteArray old(2000, 'o');
    // The old files are written before the disk is filled, as there would be no room for them
    // afterwards.
    for (const FullDiskCase c :
         {FullDiskCase{"tirs.csv", false}, FullDiskCase{"graphes.svg", true},
          FullDiskCase{"graphes.png", true}, FullDiskCase{"graphes.pdf", true}}) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        QFile file(disk.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(old), old.size());
        file.close();
    }
    disk.fill(QStringLiteral("filler"));
    // Taken after the filler is in place, so that the filler is part of both listings compared.
    const std::string before = disk.names();

    for (const FullDiskCase c :
         {FullDiskCase{"tirs.csv", false}, FullDiskCase{"graphes.svg", true},
          FullDiskCase{"graphes.png", true}, FullDiskCase{"graphes.pdf", true}}) {
        SCOPED_TRACE(c.name);
        // The key toggles the window, so it is pressed only when the state is wrong: once, on
        // going from the CSV to the first plot.
        if (canon().Graphefond.Visible != c.graphWindow) {
            press(program, Qt::Key_G);
        }
        const QString name = QString::fromUtf8(c.name);
        for (const QString& saved : {name, QStringLiteral("nouveau-") + name}) {
            // Emptied before each save, so that the single message counted below belongs to this
            // one.
            program.messages.shown.clear();
            saveAs(disk.filePath(saved));
            ASSERT_EQ(program.messages.shown.size(), 1U);
            EXPECT_EQ(program.messages.shown[0].text,
                      " Impossible d'enregistrer le fichier : " + saved.toStdString());
            // Answers the box before the next save is tried.
            program.session.deliver(MessageOk{});
        }
        QFile file(disk.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old) << "the old file whole";
    }
    EXPECT_EQ(disk.names(), before) << "no new file, no temporary file left";
}

TEST(PlotFileKind, FollowsTheExtensionTypedElseTheFilterPicked)
{
    const QString png = QStringLiteral("Image PNG (*.png)");
    // The typed extension wins over the filter, and its case does not matter.
    EXPECT_EQ(plotFileKind(QStringLiteral("/tmp/a.PDF"), png), QStringLiteral("pdf"));
    EXPECT_EQ(plotFileKind(QStringLiteral("/tmp/a.svg"), png), QStringLiteral("svg"));
    // An extension that names no known format leaves the choice to the filter; with no filter
    // either, the result is SVG.
    EXPECT_EQ(plotFileKind(QStringLiteral("/tmp/a.graphe"), png), QStringLiteral("png"));
    EXPECT_EQ(plotFileKind(QStringLiteral("/tmp/a"), QString()), QStringLiteral("svg"));
    const QString page = QStringLiteral("Image PNG à imprimer, page A4 à 300 ppp (*.png)");
    // A .png name agrees with both PNG filters, so here the filter still decides between the
    // screen's size and the A4 page. A .pdf name overrides the page filter altogether.
    EXPECT_EQ(plotFileKind(QStringLiteral("/tmp/a.png"), page), QStringLiteral("png-a4"));
    EXPECT_EQ(plotFileKind(QStringLiteral("/tmp/a"), page), QStringLiteral("png-a4"));
    EXPECT_EQ(plotFileKind(QStringLiteral("/tmp/a.pdf"), page), QStringLiteral("pdf"));
    EXPECT_EQ(plotFileKind(QStringLiteral("/tmp/a.png"), png), QStringLiteral("png"));
}

}  // namespace
}  // namespace pimo::desktop
