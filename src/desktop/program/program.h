// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "desktop/files/qt_data_out.h"
#include "desktop/painting/picture_library.h"
#include "desktop/painting/qt_text_metrics.h"
#include "desktop/platform/qt_locale.h"
#include "desktop/platform/virtual_display.h"
#include "desktop/views/qt_message_box.h"
#include "shell/application.h"

namespace pimo::desktop {

class FrameWindow;
class Session;
class WindowLoss;

// Everything the running program is made of, from the ports to the frame on
// screen. Needs a QApplication.
class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Runs the core's start-up and shows the frame full screen; false, after
    // telling the user, when a picture cannot be shown.
    bool start();

    // Shows the frame over every other window, as when a second start finds this copy running.
    void bringToFront();

private:
    PictureLibrary pictures_;
    std::unique_ptr<VirtualDisplay> display_;
    QtTextMetrics textMetrics_;
    QtMessageBox messageBox_;
    const QtLocale locale_;
    QtDataOut dataOut_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<FrameWindow> frame_;
    std::unique_ptr<WindowLoss> frameLoss_;
};

}  // namespace pimo::desktop
