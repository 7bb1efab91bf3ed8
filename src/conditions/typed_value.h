// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "range/canon.h"

namespace pimo {

// A value typed into a dialog's value label, character by character. The
// first character replaces the label's text and frames it as a field; a
// move of the slider shows the slider's value again. No more can be typed
// than one whole digit beyond those of the slider's greatest value, and
// decimals only where the value has them, as many as it has.

// A digit, '0' to '9', at the end of the typed text.
void typeDigit(Canon& canon, ParameterDialog& dialog, char digit);
// The locale's separator, once, after a digit, where the value has decimals.
void typeDecimalSeparator(Canon& canon, ParameterDialog& dialog);
// The last typed character taken back; with none left, the slider's value shows again.
void eraseTypedCharacter(Canon& canon, ParameterDialog& dialog);
// The typed text dropped: the label shows the slider's value again.
void dropTypedValue(Canon& canon, ParameterDialog& dialog);

// Whether "OK" may take the label's value. A value outside the slider's range
// is not taken: the label shows the nearest limit, in red for a moment, and
// nothing else changes. A typed value that is taken is written as the slider
// would write it ("075" as "75").
[[nodiscard]] bool admitDialogValue(Canon& canon, ParameterDialog& dialog);

// The tick of `limitFlash`: the moment is over, every value label is black again.
void limitFlash_Timer(Canon& canon);

}  // namespace pimo
