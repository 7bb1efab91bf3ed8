// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pimo {

// The general number format: no fixed decimals and no trailing zeros, the
// locale's decimal separator, up to 15 significant digits for a double and 7
// for a float.
[[nodiscard]] std::string numberText(double value, std::string_view decimalSeparator);
[[nodiscard]] std::string numberText(float value, std::string_view decimalSeparator);

// A number with a fixed count of decimals, rounded to the nearest, with the
// locale's decimal separator: 91.7431 with 2 decimals is "91.74".
[[nodiscard]] std::string fixedNumberText(double value, int decimals,
                                          std::string_view decimalSeparator);

// Reads back a number written by numberText; nullopt when the text is not one.
[[nodiscard]] std::optional<double> readNumber(std::string_view text,
                                               std::string_view decimalSeparator);

// Reads a number as a whole count of 1/`stepsPerUnit`: the number times
// `stepsPerUnit` to the nearest integer, a half going to the even neighbour
// ("9.81" in hundredths is 981); nullopt when the text is no number or the
// integer leaves 16 bits.
[[nodiscard]] std::optional<std::int16_t> readWholeNumber(std::string_view text,
                                                          std::string_view decimalSeparator,
                                                          int stepsPerUnit = 1);

}  // namespace pimo
