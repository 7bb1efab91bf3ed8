// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pimo: a cannon, a target and the exact parabola between them, for the classroom.

#include <cstdio>

#include "desktop/painting/application_style.h"
#include "desktop/platform/command_line.h"
#include "desktop/platform/font_warm_up.h"
#include "desktop/platform/memory_return.h"
#include "desktop/platform/program_identity.h"
#include "desktop/platform/qt_french.h"
#include "desktop/platform/settings_off_disk.h"
#include "desktop/platform/single_copy.h"
#include "desktop/platform/start_checks.h"
#include "desktop/program/program.h"

int main(int argc, char* argv[])
{
    // Answered before any display is opened or a running copy is asked.
    const pimo::desktop::CommandLine command = pimo::desktop::readCommandLine(argc, argv);
    switch (command.action) {
        case pimo::desktop::CommandLineAction::ShowUsage:
            std::fputs(pimo::desktop::usageText().c_str(), stdout);
            return 0;
        case pimo::desktop::CommandLineAction::ShowVersion:
            std::fputs(pimo::desktop::versionText().c_str(), stdout);
            return 0;
        case pimo::desktop::CommandLineAction::Refuse:
            std::fputs(command.refusal.c_str(), stderr);
            return pimo::desktop::kUsageErrorStatus;
        case pimo::desktop::CommandLineAction::Run:
            break;
    }
    pimo::desktop::returnLargeBlocksWhenFreed();
    pimo::desktop::FontWarmUp fonts;
    // Read before Qt takes its own arguments out of argv.
    const pimo::desktop::DisplayEnvironment environment =
        pimo::desktop::displayEnvironment(argc, argv);
    const auto application = pimo::desktop::openApplication(argc, argv, environment);
    if (application == nullptr) {
        return 1;
    }
    // A teacher who starts the program twice gets the running copy back.
    pimo::desktop::SingleCopy copy(
        pimo::desktop::copyName(QGuiApplication::platformName(), environment));
    if (copy.found() == pimo::desktop::SingleCopy::Found::Answered) {
        return 0;
    }
    if (copy.found() == pimo::desktop::SingleCopy::Found::Silent) {
        pimo::desktop::tellOfASilentCopy();
        return 1;
    }
    fonts.wait();
    pimo::desktop::keepQtSettingsOffDisk();
    pimo::desktop::speakFrenchInQtDialogs(*application);
    pimo::desktop::applyApplicationStyle(*application);
    // The task switcher shows the window under its menu entry's name and icon.
    QGuiApplication::setDesktopFileName(pimo::desktop::applicationId());
    // The program reads its pictures on other threads from here on.
    pimo::desktop::Program program;
    if (!program.start()) {
        return 1;
    }
    QObject::connect(&copy, &pimo::desktop::SingleCopy::frontRequested,
                     [&program] { program.bringToFront(); });
    return QApplication::exec();
}
