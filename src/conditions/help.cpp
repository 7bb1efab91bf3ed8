// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conditions/help.h"

namespace pimo {

HelpPlace helpPlace(const Canon& canon)
{
    constexpr double kGapTwips = 120;
    const double top = canon.Toolbar1.Height + kGapTwips;
    const double bottom = canon.ScaleHeight - canon.StatusBar1.Height - kGapTwips;
    return {canon.Fond.Left, top, canon.Fond.Width, bottom - top};
}

// Only the window comes and goes: flights, explosions and the quit run on
// beneath it, and every button keeps its state.
void toggleHelp(Canon& canon)
{
    canon.helpShown = !canon.helpShown;
}

void closeHelp(Canon& canon)
{
    canon.helpShown = false;
}

}  // namespace pimo
