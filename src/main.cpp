// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pimo: a cannon, a target and the exact parabola between them, for the classroom.

#include "desktop/application_style.h"
#include "desktop/font_warm_up.h"
#include "desktop/memory_return.h"
#include "desktop/program.h"
#include "desktop/program_identity.h"
#include "desktop/qt_french.h"
#include "desktop/settings_off_disk.h"
#include "desktop/start_checks.h"

int main(int argc, char* argv[])
{
    pimo::desktop::returnLargeBlocksWhenFreed();
    pimo::desktop::FontWarmUp fonts;
    const auto application = pimo::desktop::openApplication(argc, argv);
    if (application == nullptr) {
        return 1;
    }
    fonts.wait();
    pimo::desktop::keepQtSettingsOffDisk();
    pimo::desktop::speakFrenchInQtDialogs(*application);
    pimo::desktop::applyApplicationStyle(*application);
    // The task switcher shows the window under its menu entry's name and icon.
    QGuiApplication::setDesktopFileName(pimo::desktop::applicationId());
    // The program reads its pictures on other threads while the fonts are checked.
    pimo::desktop::Program program;
    pimo::desktop::warnOfMissingFonts();
    if (!program.start()) {
        return 1;
    }
    return QApplication::exec();
}
