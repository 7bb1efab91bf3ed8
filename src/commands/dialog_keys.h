// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "commands/key_table.h"
#include "range/canon.h"

namespace pimo {

// Whether `key` has a dialog row of the key table, with Ctrl or not.
[[nodiscard]] bool dialogTakesKey(Key key, bool ctrl);

// A key in the open dialog in front, as the key table's dialog rows say.
// With Ctrl, only the arrows act, by the slider's large change. Held down, a
// key repeats its action, but for "OK" and "Annuler", which a held key gives
// once. Without Ctrl, a key without a dialog row that writes a character is
// refused as the dialog's value cannot take it; any other does nothing.
void dialogKeyDown(Canon& canon, ParameterDialog& dialog, Key key, bool ctrl, bool autoRepeat);

}  // namespace pimo
