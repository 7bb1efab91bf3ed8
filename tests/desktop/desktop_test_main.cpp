// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The front-end tests need a QApplication; they run on the offscreen platform,
// without a display, unless the environment asks for another; every refusal
// of the controls fails its test.

#include <gtest/gtest.h>

#include <QApplication>

#include "desktop/painting/application_style.h"
#include "desktop/platform/settings_off_disk.h"
#include "desktop_test_support.h"
#include "refusals.h"

namespace {

pimo::desktop::PictureLibrary* pictures = nullptr;

}  // namespace

namespace pimo::testing {

desktop::PictureLibrary& sharedPictures()
{
    return *pictures;
}

}  // namespace pimo::testing

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // The file dialogs the tests open leave nothing in the machine's settings, as in the program.
    pimo::desktop::keepQtSettingsOffDisk();
    pimo::desktop::applyApplicationStyle(application);
    pimo::desktop::PictureLibrary library;
    pictures = &library;
    ::testing::InitGoogleTest(&argc, argv);
    pimo::testing::failTestsOnRefusal();
    const int result = RUN_ALL_TESTS();
    pictures = nullptr;
    return result;
}
