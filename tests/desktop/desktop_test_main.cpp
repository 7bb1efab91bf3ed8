// The front-end tests need a QApplication; they run on the offscreen platform,
// without a display.

#include <gtest/gtest.h>

#include <QApplication>

#include "desktop/application_style.h"

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    pimo::desktop::applyApplicationStyle(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
