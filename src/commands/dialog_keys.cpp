// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/dialog_keys.h"

#include <algorithm>

#include "conditions/parameter_dialogs.h"
#include "conditions/typed_value.h"

namespace pimo {

namespace {

// What `key` does by its dialog row; with Ctrl, a step of the slider becomes a large one.
DialogKeyAction rowAction(Key key, bool ctrl)
{
    const auto* row =
        std::find_if(kKeyTable.begin(), kKeyTable.end(), [key](const KeyRow& candidate) {
            // Rows that ask for Ctrl themselves are passed over, so Ctrl with an arrow finds the
            // arrow's plain row, and the switch below turns its small step into a large one.
            return candidate.group == KeyGroup::Dialogs && candidate.key == key && !candidate.ctrl;
        });
    if (row == kKeyTable.end()) {
        return DialogKeyAction::None;
    }
    if (!ctrl) {
        return row->dialog;
    }
    switch (row->dialog) {
        case DialogKeyAction::SmallChangeDown:
            return DialogKeyAction::LargeChangeDown;
        case DialogKeyAction::SmallChangeUp:
            return DialogKeyAction::LargeChangeUp;
        // Ctrl silences the other rows: ToMinimum, for instance, ends here as None.
        default:
            return DialogKeyAction::None;
    }
}

// A character that no row takes is one the value cannot take.
DialogKeyAction actionOf(Key key, bool ctrl)
{
    const DialogKeyAction action = rowAction(key, ctrl);
    // A key that writes nothing stays None instead of being refused, and so does a character
    // pressed with Ctrl.
    if (action == DialogKeyAction::None && !ctrl && typesCharacter(key)) {
        return DialogKeyAction::RefuseCharacter;
    }
    return action;
}

// The slider moved as its arrows and trough move it; a typed value gives way
// to the slider's, even where the slider stays put at its end.
void moveSlider(Canon& canon, ParameterDialog& dialog, int wanted)
{
    ScrollBar& slider = dialog.slider;
    dropTypedValue(canon, dialog);
    // The wanted position comes as an int and is limited before it is narrowed to 16 bits. With a
    // slider from 0 to 90 standing at 88, a step of 5 asks for 93 and gets 90. std::clamp needs
    // Min to be no greater than Max.
    slider.SetValue(static_cast<std::int16_t>(
        std::clamp(wanted, static_cast<int>(slider.Min), static_cast<int>(slider.Max))));
}

}  // namespace

bool dialogTakesKey(Key key, bool ctrl)
{
    // Asks rowAction, not actionOf: a character that dialogKeyDown would refuse has no row and
    // answers false here.
    return rowAction(key, ctrl) != DialogKeyAction::None;
}

void dialogKeyDown(Canon& canon, ParameterDialog& dialog, Key key, bool ctrl, bool autoRepeat)
{
    const ScrollBar& slider = dialog.slider;
    switch (actionOf(key, ctrl)) {
        case DialogKeyAction::None:
            break;
        case DialogKeyAction::SmallChangeDown:
            // The slider's value is read before moveSlider drops the typed one, so the step counts
            // from where the slider stood at the key press.
            moveSlider(canon, dialog, slider.Value() - slider.SmallChange);
            break;
        case DialogKeyAction::SmallChangeUp:
            moveSlider(canon, dialog, slider.Value() + slider.SmallChange);
            break;
        case DialogKeyAction::LargeChangeDown:
            moveSlider(canon, dialog, slider.Value() - slider.LargeChange);
            break;
        case DialogKeyAction::LargeChangeUp:
            moveSlider(canon, dialog, slider.Value() + slider.LargeChange);
            break;
        case DialogKeyAction::ToMinimum:
            moveSlider(canon, dialog, slider.Min);
            break;
        case DialogKeyAction::ToMaximum:
            moveSlider(canon, dialog, slider.Max);
            break;
        case DialogKeyAction::TypeDigit:
            // The blank is passed only if a TypeDigit row names a key that digitOf does not know
            // as a digit.
            typeDigit(canon, dialog, digitOf(key).value_or(' '));
            break;
        case DialogKeyAction::TypeSeparator:
            typeDecimalSeparator(canon, dialog);
            break;
        case DialogKeyAction::RefuseCharacter:
            refuseCharacter(canon, dialog);
            break;
        case DialogKeyAction::EraseTyped:
            eraseTypedCharacter(canon, dialog);
            break;
        case DialogKeyAction::Ok:
            if (!autoRepeat) {
                clickDialogButton(canon, dialog, DialogButton::Ok);
            }
            break;
        case DialogKeyAction::Cancel:
            if (autoRepeat) {
                break;
            }
            // With a value typed, the key takes that back and leaves the button alone; only a
            // press that finds nothing typed clicks "Annuler".
            if (dialog.typed) {
                takeBackTypedValue(canon, dialog);
            } else {
                clickDialogButton(canon, dialog, DialogButton::Cancel);
            }
            break;
    }
}

}  // namespace pimo
