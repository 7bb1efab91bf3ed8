// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/code.h"

#include <cmath>

namespace pimo {

// Turns the shell's display requests into calls on the Display port, rounding mode sizes to whole
// pixels and covering or uncovering the panels.
void SetDisplayMode(Display& display, float width, float height)
{
    display.ShowMode({static_cast<int>(std::lrint(width)), static_cast<int>(std::lrint(height))});
}

void HideTaskbar(Display& display)
{
    display.CoverPanels(true);
}

void ShowTaskbar(Display& display)
{
    display.CoverPanels(false);
}

}  // namespace pimo
