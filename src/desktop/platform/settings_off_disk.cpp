// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/platform/settings_off_disk.h"

#include <QSettings>

namespace pimo::desktop {

void keepQtSettingsOffDisk()
{
    // Not a folder, so no settings file is ever read or made beneath it.
    const QString nowhere = QStringLiteral("/dev/null");
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        QSettings::setPath(QSettings::NativeFormat, scope, nowhere);
        QSettings::setPath(QSettings::IniFormat, scope, nowhere);
    }
}

}  // namespace pimo::desktop
