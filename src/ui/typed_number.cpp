// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/typed_number.h"

namespace pimo {

// Builds up a number as a plain digit string plus the index where the separator falls, so the
// separator itself is not stored. The append methods check the limits and leave both alone when
// they refuse, eraseLast undoes the latest of them, and rounded and text read the pair back.
TypedNumber::TypedNumber(std::size_t wholeDigits, std::size_t decimals)
    : wholeDigits_(wholeDigits), decimals_(decimals)
{
}

bool TypedNumber::appendDigit(char digit)
{
    if (digit < '0' || digit > '9') {
        return false;
    }
    const bool fits =
        separatorAt_ ? digits_.size() - *separatorAt_ < decimals_ : digits_.size() < wholeDigits_;
    if (fits) {
        digits_ += digit;
    }
    return fits;
}

bool TypedNumber::appendSeparator()
{
    if (separatorAt_ || decimals_ == 0) {
        return false;
    }
    if (digits_.empty()) {
        digits_ = "0";
        zeroBeforeSeparator_ = true;
    }
    separatorAt_ = digits_.size();
    return true;
}

void TypedNumber::eraseLast()
{
    // An index equal to the length means the separator was typed last, so it goes first and the
    // digits before it stay.
    if (separatorAt_ && *separatorAt_ == digits_.size()) {
        separatorAt_.reset();
        if (zeroBeforeSeparator_) {
            digits_.clear();
            zeroBeforeSeparator_ = false;
        }
    } else if (!digits_.empty()) {
        digits_.pop_back();
    }
}

std::int64_t TypedNumber::rounded(int stepsPerUnit) const
{
    std::int64_t count = 0;  // in units of the last digit typed
    for (const char digit : digits_) {
        count = count * 10 + (digit - '0');
    }
    std::int64_t last = 1;  // last digits to one unit
    for (std::size_t decimal = separatorAt_.value_or(digits_.size()); decimal < digits_.size();
         ++decimal) {
        last *= 10;
    }
    // Adding half the divisor before dividing rounds to the nearest in integers alone. With 47,5
    // and one step per unit, count is 475 and last 10: (950 + 10) / 20 is 48.
    return (2 * count * stepsPerUnit + last) / (2 * last);
}

std::string TypedNumber::text(std::string_view separator) const
{
    std::string shown = digits_;
    if (separatorAt_) {
        shown.insert(*separatorAt_, separator);
    }
    return shown;
}

}  // namespace pimo
