// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/platform/x_screen.h"

#include <chrono>
#include <thread>
#include <xcb/xcb.h>

namespace pimo::desktop {

namespace {

// An X server that has just lost its last client resets, and drops the
// connections that came in meanwhile; a moment later it takes them again.
constexpr std::chrono::milliseconds kResetPause{200};

}  // namespace

XScreenProbe::XScreenProbe(const std::string& display) : connection_(nullptr, &xcb_disconnect)
{
    int screenNumber = 0;
    connection_.reset(xcb_connect(display.c_str(), &screenNumber));
    if (xcb_connection_has_error(connection_.get()) != 0) {
        std::this_thread::sleep_for(kResetPause);
        connection_.reset(xcb_connect(display.c_str(), &screenNumber));
    }
    if (xcb_connection_has_error(connection_.get()) != 0) {
        return;
    }
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection_.get()));
    for (int skipped = 0; skipped < screenNumber && screen.rem > 0; ++skipped) {
        xcb_screen_next(&screen);
    }
    if (screen.rem > 0) {
        depth_ = screen.data->root_depth;
    }
}

}  // namespace pimo::desktop
