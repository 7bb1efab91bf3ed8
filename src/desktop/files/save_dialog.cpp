// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/files/save_dialog.h"

#include <climits>
#include <unistd.h>

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStandardPaths>

#include "desktop/painting/font_stand_ins.h"
#include "desktop/painting/scaled_dialog_style.h"
#include "desktop/painting/scaled_message_box.h"

namespace pimo::desktop {

namespace {

// The longest file name, in bytes, that the file system under `folder` takes.
qsizetype longestNameIn(const QString& folder)
{
    const long longest = pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return longest > 0 ? longest : NAME_MAX;
}

// Qt's file dialog at the layout's scale, which takes the typed name as it
// stands and says why it refuses one.
class SaveDialog final : public QFileDialog {
public:
    SaveDialog(QWidget* parent, double layoutScale,
               std::function<void(const QString& path, const QString& filter)> chosen)
        : QFileDialog(parent, QStringLiteral("Enregistrer"), saveFolder()),
          scale_(layoutScale),
          chosen_(std::move(chosen))
    {
        setObjectName(QStringLiteral("saveDialog"));
        // The desktop's own dialog may remember the file among its recent ones.
        setOption(QFileDialog::DontUseNativeDialog);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        scaleDialog(*this, layoutScale);
        resize((QSizeF(560, 360) * layoutScale).toSize());
    }

    void accept() override
    {
        const auto* nameEdit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QString typed = nameEdit != nullptr ? nameEdit->text() : QString();
        if (typed.isEmpty()) {
            QFileDialog::accept();
            return;
        }
        const QString path = typedPath(typed);
        const QFileInfo file(path);
        if (file.isDir()) {
            // A folder typed or picked opens.
            QFileDialog::accept();
            return;
        }
        if (!file.exists() &&
            QFile::encodeName(file.fileName()).size() > longestNameIn(file.absolutePath())) {
            tell(QMessageBox::Warning,
                 QStringLiteral(" Ce nom de fichier est trop long pour ce dossier : "
                                "raccourcissez-le."),
                 QMessageBox::Ok, [] {});
            return;
        }
        if (file.exists()) {
            tell(QMessageBox::Warning,
                 QStringLiteral(" Le fichier %1 existe déjà. Voulez-vous le remplacer ?")
                     .arg(file.fileName()),
                 QMessageBox::Yes | QMessageBox::No, [this, path] { choose(path); });
            return;
        }
        choose(path);
    }

private:
    // The path of the name as typed, in the folder shown. Qt's dialog reads a
    // name with quotes as a list of quoted names (`mes tirs "l'été".csv` would
    // become `l'été`), and adds a file picked in the list to the typed one.
    QString typedPath(const QString& typed) const
    {
        QString path = QDir(directory().absolutePath()).absoluteFilePath(typed);
        if (!QFileInfo(path).fileName().contains(QLatin1Char('.')) && !defaultSuffix().isEmpty()) {
            path += QLatin1Char('.') + defaultSuffix();
        }
        return path;
    }

    void choose(const QString& path)
    {
        chosen_(path, selectedNameFilter());
        QDialog::accept();
    }

    // A box over the dialog; `yes` runs once the pupil answers OK or Yes.
    void tell(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
              std::function<void()> yes)
    {
        auto* box = new ScaledMessageBox(icon, QStringLiteral("Pimo"), text, buttons, this, scale_,
                                         width());
        box->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(box, &QMessageBox::buttonClicked, box,
                         [box, yes = std::move(yes)](QAbstractButton* button) {
                             if (box->standardButton(button) == QMessageBox::Yes) {
                                 yes();
                             }
                         });
        box->open();
    }

    double scale_;
    std::function<void(const QString& path, const QString& filter)> chosen_;
};

}  // namespace

QString saveFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

void askWhereToSave(QWidget* parent, double layoutScale, const QString& suggestedName,
                    const QStringList& filters,
                    std::function<void(const QString& path, const QString& filter)> chosen)
{
    auto* dialog = new SaveDialog(parent, layoutScale, std::move(chosen));
    dialog->setNameFilters(filters);
    dialog->selectFile(suggestedName);
    dialog->setDefaultSuffix(QFileInfo(suggestedName).suffix());
    // A name typed without its extension takes the kind of file picked in the list.
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
        const QRegularExpressionMatch extension =
            QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
        if (extension.hasMatch()) {
            dialog->setDefaultSuffix(extension.captured(1));
        }
    });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

}  // namespace pimo::desktop
