// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/qt_data_out.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMimeData>

#include "desktop/frame_window.h"
#include "desktop/save_dialog.h"

namespace pimo::desktop {

namespace {

// Hands the core's UTF-8 text to the clipboard or to a file the user picks, turning each view into
// bytes of its own first.
QByteArray bytesOf(std::string_view text)
{
    // The size is passed because a view need not end in a null.
    return {text.data(), static_cast<qsizetype>(text.size())};
}

}  // namespace

void QtDataOut::Copy(std::string_view text, std::string_view csv)
{
    auto* data = new QMimeData;
    data->setText(QString::fromUtf8(bytesOf(text)));
    data->setData(QStringLiteral("text/csv"), bytesOf(csv));
    // The clipboard takes ownership of the data.
    QApplication::clipboard()->setMimeData(data);
}

void QtDataOut::OfferToSave(std::string_view csv, std::string_view suggestedName)
{
    // The callback keeps its own copy of the bytes, so the caller's view may end before a path is
    // chosen.
    askWhereToSave(frameWindow(), QString::fromUtf8(bytesOf(suggestedName)),
                   {QStringLiteral("Données CSV (*.csv)")},
                   [this, bytes = bytesOf(csv)](const QString& path, const QString& /*filter*/) {
                       if (!writeWholeFile(path, bytes)) {
                           Q_EMIT notWritten(QFileInfo(path).fileName());
                       }
                   });
}

}  // namespace pimo::desktop
