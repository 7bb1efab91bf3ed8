// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "range/canon.h"

namespace pimo {

// A slider position as the dialog's value label writes it, in the label's
// unit: a whole count of hundredths of m.s-2 as 9.81, with the locale's separator.
[[nodiscard]] std::string positionText(const ParameterDialog& dialog, std::int16_t position,
                                       std::string_view separator);

// The value label takes `text` and the size of it.
void showDialogValue(const Canon& canon, ParameterDialog& dialog, std::string text);

// The value label shows the slider's value again, in black, and no typed one.
void showSliderValue(const Canon& canon, ParameterDialog& dialog);

// The slider's least and greatest values written under its two ends, in the
// value label's unit and format, the second one ending under the slider's end.
void writeSliderLimits(const Canon& canon, ParameterDialog& dialog);

}  // namespace pimo
