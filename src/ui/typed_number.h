// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pimo {

// A number as it is typed, one key at a time: digits, and at most one decimal
// separator among them. It holds its digits, not a binary fraction, so that
// rounding it is exact: 47,5 is 475 tenths and rounds to 48.
class TypedNumber {
public:
    // At most `wholeDigits` digits before the separator and `decimals` after it.
    TypedNumber(std::size_t wholeDigits, std::size_t decimals);

    // A digit at the end; false, and the number unchanged, when it has no room.
    [[nodiscard]] bool appendDigit(char digit);
    // The separator at the end, after a 0 when no digit stands before it;
    // false, and the number unchanged, when it already has one.
    [[nodiscard]] bool appendSeparator();
    // Takes back the last digit or separator; the 0 written before a lone
    // separator goes with it.
    void eraseLast();
    [[nodiscard]] bool empty() const { return digits_.empty(); }

    // The number in whole 1/`stepsPerUnit`, to the nearest, a half going up:
    // "47,5" in units is 48, "9,815" in hundredths 982.
    [[nodiscard]] std::int64_t rounded(int stepsPerUnit) const;
    // As typed, with `separator`: "075", "9,", "0,5".
    [[nodiscard]] std::string text(std::string_view separator) const;

private:
    std::size_t wholeDigits_;
    std::size_t decimals_;
    std::string digits_;
    // How many digits stand before the separator, once it is typed.
    std::optional<std::size_t> separatorAt_;
    bool zeroBeforeSeparator_ = false;
};

}  // namespace pimo
