// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conditions/help.h"

namespace pimo {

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
