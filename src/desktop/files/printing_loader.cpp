// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/files/printing_loader.h"

#include <array>

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QStringList>

namespace pimo::desktop {

namespace {

Printing* loadPrinting()
{
    const QDir program(QCoreApplication::applicationDirPath());
    const std::array<QString, 2> folders{
        QDir::cleanPath(program.filePath(QStringLiteral(PIMO_PLUGINS_FROM_PROGRAM))),
        program.path()};
    QStringList errors;
    for (const QString& folder : folders) {
        // The loader leaves the plugin loaded once it is gone.
        QPluginLoader loader(QDir(folder).filePath(QStringLiteral(PIMO_PRINTING_PLUGIN)));
        if (auto* found = qobject_cast<Printing*>(loader.instance())) {
            return found;
        }
        errors << loader.errorString();
    }
    qWarning("Pimo cannot print: %s", qPrintable(errors.join(QStringLiteral("; "))));
    return nullptr;
}

}  // namespace

Printing* printing()
{
    static Printing* const loaded = loadPrinting();
    return loaded;
}

}  // namespace pimo::desktop
