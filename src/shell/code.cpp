// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/code.h"

#include <cmath>

namespace pimo {

void SetDisplayMode(Code& code, Display& display, float width, float height)
{
    // The record keeps the last mode the enumeration filled in.
    for (std::uint32_t mode = 0; display.EnumDisplaySettings(mode, code.DevMode); ++mode) {
    }
    code.DevMode.Fields = DM_PELSWIDTH | DM_PELSHEIGHT;
    code.DevMode.PelsWidth = static_cast<std::uint32_t>(std::lrint(width));
    code.DevMode.PelsHeight = static_cast<std::uint32_t>(std::lrint(height));
    display.ChangeDisplaySettings(code.DevMode);
    display.BroadcastDevModeChange();
}

void HideTaskbar(Code& code, Display& display)
{
    code.TaskbarWnd = display.FindWindow("Shell_traywnd", "");
    display.SetWindowPos(code.TaskbarWnd, SWP_HIDEWINDOW);
}

void ShowTaskbar(const Code& code, Display& display)
{
    display.SetWindowPos(code.TaskbarWnd, SWP_SHOWWINDOW);
}

}  // namespace pimo
