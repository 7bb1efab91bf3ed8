// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/timed_quit.h"

#include "range/keys.h"
#include "shell/application.h"

namespace pimo {

namespace {

// Spreads the quit over two timers so that no step waits: startTimedQuit shows the open door and
// enables timequit1, whose tick closes the door and enables Timequit2, whose tick unloads the
// frame.
constexpr std::int16_t kClosedDoor = 7;
constexpr std::int16_t kOpenDoor = 8;

}  // namespace

void startTimedQuit(Canon& canon)
{
    canon.Toolbar1.button(keys::kQuitter).Image = kOpenDoor;
    canon.timequit1.Enabled = true;
}

void timequit1_Timer(Canon& canon)
{
    canon.Toolbar1.button(keys::kQuitter).Image = kClosedDoor;
    canon.Timequit2.Enabled = true;
}

void Timequit2_Timer(Application& app)
{
    unloadFrmMain(app);
}

}  // namespace pimo
