// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/views/session.h"

#include "shell/deliver.h"

namespace pimo::desktop {

// Runs each event through the core, then settles: the timers follow the core before changed() goes
// out, or stop before ended() does.
Session::Session(Application& app, QObject* parent) : QObject(parent), app_(&app), timers_(*this) {}

void Session::deliver(const Event& event)
{
    if (app_->Ended) {
        return;
    }
    pimo::deliver(*app_, event);
    settle();
}

void Session::settle()
{
    // An event just delivered may have ended the program.
    if (app_->Ended) {
        timers_.stopAll();
        Q_EMIT ended();
        return;
    }
    timers_.sync(app_->canon);
    Q_EMIT changed();
}

}  // namespace pimo::desktop
