// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/platform/display_loss.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

namespace pimo::desktop {

namespace {

xcb_connection_t* watched = nullptr;
QtMessageHandler previousHandler = nullptr;

// Qt notices a broken connection as it reads the next events, and warns before
// it exits; so does the X library's handler of input and output errors.
void endOnLostConnection(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (xcb_connection_has_error(watched) == 0) {
        previousHandler(type, context, message);
        return;
    }
    // What is said while the program ends is said once.
    static std::atomic_flag said;
    if (!said.test_and_set()) {
        std::fwrite(kDisplayLostMessage.data(), 1, kDisplayLostMessage.size(), stderr);
        std::fflush(stderr);
        std::exit(1);
    }
}

}  // namespace

void endClearlyWhenTheDisplayIsLost()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    watched = x11->connection();
    previousHandler = qInstallMessageHandler(endOnLostConnection);
}

}  // namespace pimo::desktop
