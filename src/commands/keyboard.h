// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "commands/key_table.h"
#include "range/canon.h"

namespace pimo {

// A key pressed, or repeated while held down (`autoRepeat`), with or without Ctrl and Shift.
//
// Ctrl+Q quits whatever is on screen, as "Quitter" is never disabled. Otherwise:
// - the help takes the keyboard while it is shown: Échap closes it, nothing else acts;
// - while the cannon or the vector is dragged, no key acts;
// - the open dialog in front takes the keys of the key table's dialog rows
//   (see dialogKeyDown): they move its slider, type a value into its label,
//   and give its "OK" and "Annuler";
// - else a motion key runs its command, a command key clicks its button,
//   through the toolbar's dispatcher, and
//   the arrows turn the cannon one position (up: higher) and change `Vo` by 1
//   (Ctrl: 10) within the ranges of their dialogs, but not while a ball flies
//   nor in graph mode.
// Only the arrows repeat while held; a held key gives its command once.
void Canon_KeyDown(Canon& canon, Key key, bool ctrl, bool autoRepeat, bool shift = false);

}  // namespace pimo
