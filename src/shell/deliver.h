// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/application.h"
#include "shell/event.h"

namespace pimo {

// The one way into the program for every event, from the window and from the
// tests alike. What the pupil could not do at this moment changes nothing: a
// click on a hidden or disabled control, anything but "OK" while a refusal
// box is open, a click elsewhere while a button holds the pointer, the
// dialogs under the help. Timer ticks run whatever the pupil does.
void deliver(Application& app, const Event& event);

}  // namespace pimo
