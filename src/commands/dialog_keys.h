// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

#include "commands/keyboard.h"
#include "range/canon.h"

namespace pimo {

// What a key does in the open dialog in front.
enum class DialogKeyAction : std::uint8_t {
    SmallChangeDown,  // the slider down by its small change
    SmallChangeUp,
    LargeChangeDown,  // by its large change
    LargeChangeUp,
    ToMinimum,  // the slider at its least value
    ToMaximum,
    TypeDigit,  // into the value label
    TypeSeparator,
    EraseTyped,  // the last typed character
    Ok,          // "OK", which a typed value reaches as a click's does
    Cancel,      // drops a typed value, else "Annuler"
};

struct DialogKey {
    Key key;
    bool ctrl;
    DialogKeyAction action;
};

// The keys of a dialog, as a pupil at the keyboard or with a remote meets them.
inline constexpr std::array<DialogKey, 26> kDialogKeys{{
    {Key::Left, false, DialogKeyAction::SmallChangeDown},
    {Key::Down, false, DialogKeyAction::SmallChangeDown},
    {Key::Right, false, DialogKeyAction::SmallChangeUp},
    {Key::Up, false, DialogKeyAction::SmallChangeUp},
    {Key::Left, true, DialogKeyAction::LargeChangeDown},
    {Key::Down, true, DialogKeyAction::LargeChangeDown},
    {Key::Right, true, DialogKeyAction::LargeChangeUp},
    {Key::Up, true, DialogKeyAction::LargeChangeUp},
    {Key::PageUp, false, DialogKeyAction::LargeChangeDown},
    {Key::PageDown, false, DialogKeyAction::LargeChangeUp},
    {Key::Home, false, DialogKeyAction::ToMinimum},
    {Key::End, false, DialogKeyAction::ToMaximum},
    {Key::Digit0, false, DialogKeyAction::TypeDigit},
    {Key::Digit1, false, DialogKeyAction::TypeDigit},
    {Key::Digit2, false, DialogKeyAction::TypeDigit},
    {Key::Digit3, false, DialogKeyAction::TypeDigit},
    {Key::Digit4, false, DialogKeyAction::TypeDigit},
    {Key::Digit5, false, DialogKeyAction::TypeDigit},
    {Key::Digit6, false, DialogKeyAction::TypeDigit},
    {Key::Digit7, false, DialogKeyAction::TypeDigit},
    {Key::Digit8, false, DialogKeyAction::TypeDigit},
    {Key::Digit9, false, DialogKeyAction::TypeDigit},
    {Key::DecimalSeparator, false, DialogKeyAction::TypeSeparator},
    {Key::Backspace, false, DialogKeyAction::EraseTyped},
    {Key::Enter, false, DialogKeyAction::Ok},
    {Key::Escape, false, DialogKeyAction::Cancel},
}};

// A key in the open dialog in front. Held down, a key repeats its action,
// but for "OK" and "Annuler", which a held key gives once; the keys of no
// row do nothing.
void dialogKeyDown(Canon& canon, ParameterDialog& dialog, Key key, bool ctrl, bool autoRepeat);

}  // namespace pimo
