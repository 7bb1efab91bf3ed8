// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What tells a teacher and the desktop which program and version this is.

#include "desktop/platform/program_identity.h"

#include <gtest/gtest.h>

#include <QImage>

#include "desktop/painting/qt_text_metrics.h"
#include "desktop/views/status_bar_view.h"
#include "desktop_test_support.h"
#include "range/designs.h"

namespace pimo::desktop {
namespace {

TEST(ProgramIdentity, HelpPanelNamesTheProjectsVersion)
{
    QtTextMetrics metrics;
    const StatusBar bar = makeStatusBar(metrics);
    StatusBarView view(bar, testing::sharedPictures(), nullptr);
    view.sync(Viewport());
    EXPECT_EQ(view.panelWidget(1)->toolTip(),
              QStringLiteral("Aide en ligne (F1) — Pimo ") + QStringLiteral(PIMO_EXPECTED_VERSION));
    EXPECT_EQ(view.panelWidget(2)->toolTip(),
              QStringLiteral("Cliquez pour modifier la vitesse initiale"));
}

// A drawing missing from the resources would leave the task switcher a blank square.
TEST(ProgramIdentity, IconIsDrawnAtEverySizeADesktopAsksFor)
{
    const QIcon icon = programIcon();
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage image = icon.pixmap(size).toImage();
        ASSERT_EQ(image.size(), QSize(size, size)) << size;
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size << ": the corners are rounded off";
    }
}

}  // namespace
}  // namespace pimo::desktop
