// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/files/save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include "desktop/painting/font_stand_ins.h"

namespace pimo::desktop {

bool writeWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString saveFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

void askWhereToSave(QWidget* parent, double layoutScale, const QString& suggestedName,
                    const QStringList& filters,
                    std::function<void(const QString& path, const QString& filter)> chosen)
{
    auto* dialog = new QFileDialog(parent, QStringLiteral("Enregistrer"), saveFolder());
    dialog->setObjectName(QStringLiteral("saveDialog"));
    // Readable on a projector, as the message boxes are.
    dialog->setFont(standInFont(Font{}, layoutScale));
    dialog->resize((QSizeF(560, 360) * layoutScale).toSize());
    // The desktop's own dialog may remember the file among its recent ones.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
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
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [dialog, chosen = std::move(chosen)](const QString& path) {
                         chosen(path, dialog->selectedNameFilter());
                     });
    dialog->open();
}

}  // namespace pimo::desktop
