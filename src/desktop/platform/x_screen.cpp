// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/platform/x_screen.h"

#include <future>
#include <thread>
#include <xcb/xcb.h>

namespace pimo::desktop {

namespace {

// An X server that has just lost its last client resets, and drops the
// connections that came in meanwhile; a moment later it takes them again.
constexpr std::chrono::milliseconds kResetPause{200};

struct Connection {
    std::shared_ptr<xcb_connection_t> connection;
    int screenNumber = 0;
};

Connection connectTo(const std::string& display)
{
    Connection made;
    made.connection.reset(xcb_connect(display.c_str(), &made.screenNumber), &xcb_disconnect);
    if (xcb_connection_has_error(made.connection.get()) != 0) {
        std::this_thread::sleep_for(kResetPause);
        made.connection.reset(xcb_connect(display.c_str(), &made.screenNumber), &xcb_disconnect);
    }
    return made;
}

}  // namespace

XScreenProbe::XScreenProbe(const std::string& display, std::chrono::milliseconds answerTime)
{
    std::packaged_task<Connection()> connecting([display] { return connectTo(display); });
    std::future<Connection> made = connecting.get_future();
    std::thread(std::move(connecting)).detach();
    if (made.wait_for(answerTime) != std::future_status::ready) {
        return;
    }
    const Connection connection = made.get();
    if (xcb_connection_has_error(connection.connection.get()) != 0) {
        return;
    }
    connection_ = connection.connection;
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection_.get()));
    for (int skipped = 0; skipped < connection.screenNumber && screen.rem > 0; ++skipped) {
        xcb_screen_next(&screen);
    }
    if (screen.rem > 0) {
        depth_ = screen.data->root_depth;
    }
}

}  // namespace pimo::desktop
