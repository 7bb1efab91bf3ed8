// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "range/canon.h"

namespace pimo {

// A value typed into a dialog's value label, character by character. The
// first character replaces the label's text and frames it as a field, and the
// slider follows the typed value to its nearest position as it grows. No more
// can be typed than one whole digit beyond those of the slider's greatest
// value and one decimal beyond those of its step, so that a value too large
// can still be typed, and refused, and a decimal rounded: "47,5" puts a
// whole-number slider at 48. A character the dialog cannot take is refused
// on the spot: the label shows red for a moment, and keeps what it had.

// A digit, '0' to '9', at the end of the typed text.
void typeDigit(Canon& canon, ParameterDialog& dialog, char digit);
// The locale's separator, once; typed first, it writes "0" before it.
void typeDecimalSeparator(Canon& canon, ParameterDialog& dialog);
// A character the dialog takes in no place: refused.
void refuseCharacter(Canon& canon, ParameterDialog& dialog);
// The last typed character taken back; with none left, as takeBackTypedValue.
void eraseTypedCharacter(Canon& canon, ParameterDialog& dialog);
// The typed text dropped where the slider now stands: the label shows its value.
void dropTypedValue(Canon& canon, ParameterDialog& dialog);
// The typed value undone: the slider back where it stood before, and its value shown.
void takeBackTypedValue(Canon& canon, ParameterDialog& dialog);

// The slider's Change and Scroll: the label shows the slider's value, unless
// the slider only followed the typed value.
void dialogSliderMoved(Canon& canon, ParameterDialog& dialog);

// Whether "OK" may take the slider's value. A typed value rounded outside the
// slider's range is not taken: the label shows the nearest limit, where the
// slider stands, in red for a moment, and nothing else changes. A typed value
// that is taken is shown as the slider writes it ("075" as "75", "47,5" as "48").
[[nodiscard]] bool admitDialogValue(Canon& canon, ParameterDialog& dialog);

// The tick of `limitFlash`: the moment is over, every value label is black again.
void limitFlash_Timer(Canon& canon);

}  // namespace pimo
