// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;

namespace pimo::desktop {

// Writes `bytes` to `path` whole or not at all: a file already there is
// replaced only once the new one is complete. False when it cannot be written.
[[nodiscard]] bool writeWholeFile(const QString& path, const QByteArray& bytes);

// Opens the file dialog over `parent`, its texts at `layoutScale`, to save a file, offering
// `suggestedName` with the `filters` ("Données CSV (*.csv)"), and returns at once; `chosen` gets
// the path and the filter picked, only if the pupil picks one. The dialog is Qt's own, which writes
// nothing of its own anywhere.
void askWhereToSave(QWidget* parent, double layoutScale, const QString& suggestedName,
                    const QStringList& filters,
                    std::function<void(const QString& path, const QString& filter)> chosen);

// The stand-in for the user's folder that the dialog opens in.
[[nodiscard]] QString saveFolder();

}  // namespace pimo::desktop
