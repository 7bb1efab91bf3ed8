// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The save dialog at the layout's scale, and the name the pupil types taken
// as it stands, or refused with a reason.

#include "desktop/files/save_dialog.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "desktop/painting/font_stand_ins.h"
#include "desktop/painting/scaled_dialog_style.h"
#include "desktop_test_support.h"

namespace pimo::desktop {
namespace {

// Opens real save and print dialogs to check how they are scaled and which path a typed name
// gives. askWhereToSave() is not asked for the dialog, so this function looks for it among the
// visible top-level windows and returns null if there is none. The path arrives later through the
// callback, so the string behind `chosen` must outlive the dialog; null means the caller doesn't
// want it. expectGrownWhole() measures either kind of dialog once it is laid out, while
// typeAndSave() drives the save dialog through its own accept step.
QFileDialog* openSaveDialog(double scale, QString* chosen = nullptr)
{
    askWhereToSave(nullptr, scale, QStringLiteral("tirs.csv"),
                   {QStringLiteral("Données CSV (*.csv)")},
                   [chosen](const QString& path, const QString& /*filter*/) {
                       if (chosen != nullptr) {
                           *chosen = path;
                       }
                   });
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Visibility matters: a dialog already closed but not yet deleted can still be in the
        // list.
        if (auto* dialog = qobject_cast<QFileDialog*>(window);
            dialog != nullptr && dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

void closeDialog(QFileDialog* dialog)
{
    // reject() hides the dialog, and its deletion comes later from the event loop. The QPointer
    // turns null at that moment, so waiting on it keeps an old dialog from lingering into the next
    // test.
    const QPointer<QFileDialog> closing = dialog;
    closing->reject();
    EXPECT_TRUE(QTest::qWaitFor([&] { return closing.isNull(); }, 5000));
}

// Every part of `dialog` grown with the layout, none cut: its buttons, its
// fields, the icons of its lists and tool buttons, the headings of its columns.
void expectGrownWhole(QDialog& dialog, double scale)
{
    EXPECT_EQ(dialog.font().pixelSize(), standInFont(Font{}, scale).pixelSize());
    for (const QAbstractButton* button : dialog.findChildren<QPushButton*>()) {
        // Hidden buttons are passed over, as their sizes need not have been laid out.
        if (!button->isVisible()) {
            continue;
        }
        SCOPED_TRACE(button->text().toStdString());
        EXPECT_GE(button->width(), QFontMetrics(button->font()).horizontalAdvance(button->text()))
            << "the button's text whole";
        EXPECT_GE(button->width(), button->sizeHint().width());
        EXPECT_GE(button->height(), QFontMetrics(button->font()).height());
    }
    for (const QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
        if (field->isVisible()) {
            EXPECT_GE(field->height(), QFontMetrics(field->font()).height());
        }
    }
    // Icons are 16 pixels at scale 1, so 38 at 2.4 (38.4 rounded) and 58 at 3.6 (57.6 rounded).
    // The checks below allow one pixel either way for rounding.
    const int icon = static_cast<int>(std::lround(16 * scale));
    for (const QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>()) {
        if (view->isVisible()) {
            SCOPED_TRACE(view->objectName().toStdString());
            EXPECT_NEAR(view->iconSize().width(), icon, 1) << "the list's icons grown";
        }
    }
    for (const QToolButton* tool : dialog.findChildren<QToolButton*>()) {
        if (tool->isVisible() && !tool->icon().isNull()) {
            SCOPED_TRACE(tool->objectName().toStdString());
            EXPECT_NEAR(tool->iconSize().width(), icon, 1) << "the tool buttons' icons grown";
            EXPECT_GE(tool->height(), icon) << "in buttons that hold them";
        }
    }
    for (const QHeaderView* header : dialog.findChildren<QHeaderView*>()) {
        for (int section = 0; section < header->count(); ++section) {
            // A hidden section has size 0 and would fail the comparison with its size hint.
            if (header->isVisible() && !header->isSectionHidden(section)) {
                SCOPED_TRACE(header->model()
                                 ->headerData(section, header->orientation())
                                 .toString()
                                 .toStdString());
                EXPECT_GE(header->sectionSize(section), header->sectionSizeHint(section))
                    << "the column's heading whole";
            }
        }
    }
    // Left in the build folder, to be looked at.
    const QString folder = QStringLiteral(PIMO_TEST_OUTPUT_DIR);
    QDir().mkpath(folder);
    // Class and scale go into the name so that pictures don't overwrite each other: the print
    // dialog at 2.4 is saved as QPrintDialog-x24.png.
    dialog.grab().save(folder + QStringLiteral("/%1-x%2.png")
                                    .arg(QLatin1String(dialog.metaObject()->className()))
                                    .arg(std::lround(scale * 10)));
}

class DialogsAtTheLayoutsScale : public ::testing::TestWithParam<double> {};

// The save dialog as at 800 x 600, grown whole.
TEST_P(DialogsAtTheLayoutsScale, SaveDialogIsGrownWhole)
{
    const double scale = GetParam();
    QFileDialog* dialog = openSaveDialog(scale);
    ASSERT_NE(dialog, nullptr);
    // Lets the event loop show the dialog and lay it out before anything is measured.
    QTest::qWait(50);
    // 560 pixels wide at scale 1, hence at least 1343 at 2.4 (1344 less one for rounding).
    EXPECT_GE(dialog->width(), std::lround(560 * scale) - 1);
    expectGrownWhole(*dialog, scale);
    closeDialog(dialog);
}

TEST_P(DialogsAtTheLayoutsScale, PrintDialogIsGrownWhole)
{
    const double scale = GetParam();
    QPrinter printer;
    QPrintDialog dialog(&printer);
    // Scaled before it is shown, so that its first layout is already the grown one.
    scaleDialog(dialog, scale);
    dialog.show();
    QTest::qWait(50);
    expectGrownWhole(dialog, scale);
    // This dialog lives on the stack and goes with the test, so there is no deletion to wait for
    // as in closeDialog().
    dialog.reject();
}

INSTANTIATE_TEST_SUITE_P(Scales, DialogsAtTheLayoutsScale, ::testing::Values(1.0, 2.4, 3.6),
                         [](const ::testing::TestParamInfo<double>& info) {
                             // A test name may not hold a point, so 2.4 becomes x24.
                             return "x" + std::to_string(std::lround(info.param * 10));
                         });

// Types `typed` into the dialog's name and presses Enregistrer.
void typeAndSave(QFileDialog& dialog, const QString& typed)
{
    // The object name Qt gives the field in its own, non-native file dialog; a native one would
    // have no such child.
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_NE(name, nullptr);
    name->setText(typed);
    // accept() is protected in QFileDialog, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(&dialog, "accept");
    QApplication::processEvents();
}

TEST(SaveDialogName, IsTakenAsTypedQuotesAndAll)
{
    QTemporaryDir folder;
    QString chosen;
    QFileDialog* dialog = openSaveDialog(1, &chosen);
    ASSERT_NE(dialog, nullptr);
    dialog->setDirectory(folder.path());
    // QFileDialog by itself reads quoted text as a list of names. Here the quotes belong to the
    // name, and the second example must arrive as one file, not two.
    for (const QString& typed :
         {QStringLiteral("mes tirs \"l'été\".csv"), QStringLiteral("\"a\" \"b\".csv")}) {
        SCOPED_TRACE(typed.toStdString());
        chosen.clear();
        const QPointer<QFileDialog> open = dialog;
        typeAndSave(*dialog, typed);
        EXPECT_EQ(chosen, QDir(folder.path()).filePath(typed));
        // If accepting has deleted the dialog, the next name needs a new one, set to the same
        // folder. Otherwise the same dialog is used again.
        if (open.isNull()) {
            dialog = openSaveDialog(1, &chosen);
            ASSERT_NE(dialog, nullptr);
            dialog->setDirectory(folder.path());
        }
    }
    chosen.clear();
    typeAndSave(*dialog, QStringLiteral("mes \"tirs\""));
    EXPECT_EQ(chosen, QDir(folder.path()).filePath(QStringLiteral("mes \"tirs\".csv")))
        << "without an extension, the filter's";
}

TEST(SaveDialogName, TooLongForTheFolderIsRefusedWithAReason)
{
    QTemporaryDir folder;
    QString chosen;
    QFileDialog* dialog = openSaveDialog(1, &chosen);
    ASSERT_NE(dialog, nullptr);
    dialog->setDirectory(folder.path());
    // 296 letters and the extension make 300 characters, past the 255 bytes that common Linux file
    // systems allow for one name.
    typeAndSave(*dialog, QString(296, QLatin1Char('a')) + QStringLiteral(".csv"));
    // Still empty only if the callback has not run, as it is the only thing that writes here.
    EXPECT_TRUE(chosen.isEmpty());
    ASSERT_TRUE(dialog->isVisible()) << "the pupil can shorten the name";
    // Looked for among the dialog's children, so the message box must have the dialog as its
    // parent or an ancestor.
    const auto* box = dialog->findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr) << "a dialog that stays open says why";
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(
        box->text(),
        QStringLiteral(" Ce nom de fichier est trop long pour ce dossier : raccourcissez-le."));
    closeDialog(dialog);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

}  // namespace
}  // namespace pimo::desktop
