// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/ports.h"

namespace pimo {

// Module state of the application shell, alive for the whole run.
struct Code {
    bool ModeChanged = false;  // StartUp switched the display mode; unloading restores it
    float ScreenW = 0;         // pixels, measured before any switch
    float ScreenH = 0;
};

// Requests a display mode of `width` x `height` pixels, each rounded to an integer.
void SetDisplayMode(Display& display, float width, float height);

void HideTaskbar(Display& display);
void ShowTaskbar(Display& display);

}  // namespace pimo
