// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace pimo {

namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

// std::to_chars and std::from_chars ignore the C locale, which the GUI toolkit
// sets from the environment; the separator is the one asked for, nothing else.
std::string withSeparator(const char* begin, const char* end, std::string_view decimalSeparator)
{
    std::string text;
    for (const char* c = begin; c != end; ++c) {
        if (*c == '.') {
            text += decimalSeparator;
        } else if (*c == 'e') {
            text += 'E';
        } else {
            text += *c;
        }
    }
    return text;
}

std::string generalFormat(double value, int digits, std::string_view decimalSeparator)
{
    if (value == 0.0) {
        return "0";  // also for -0
    }
    std::array<char, 40> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, digits);
    return withSeparator(buffer.data(), result.ptr, decimalSeparator);
}

}  // namespace

std::string numberText(double value, std::string_view decimalSeparator)
{
    return generalFormat(value, kDoubleDigits, decimalSeparator);
}

std::string numberText(float value, std::string_view decimalSeparator)
{
    return generalFormat(static_cast<double>(value), kFloatDigits, decimalSeparator);
}

std::string fixedNumberText(double value, int decimals, std::string_view decimalSeparator)
{
    // Wide enough for any double written out in full with a few decimals.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    return withSeparator(buffer.data(), result.ptr, decimalSeparator);
}

std::optional<double> readNumber(std::string_view text, std::string_view decimalSeparator)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size();) {
        if (!decimalSeparator.empty() &&
            text.substr(i, decimalSeparator.size()) == decimalSeparator) {
            plain += '.';
            i += decimalSeparator.size();
        } else if (text[i] == '.') {
            return std::nullopt;  // a point is no separator where the locale uses a comma
        } else {
            plain += text[i];
            ++i;
        }
    }
    const auto first = plain.find_first_not_of(' ');
    const auto last = plain.find_last_not_of(' ');
    if (first == std::string::npos) {
        return std::nullopt;
    }
    const char* begin = plain.data() + first;
    const char* end = plain.data() + last + 1;
    if (*begin == '+') {
        ++begin;  // from_chars takes no plus sign
    }
    double value = 0;
    const auto result = std::from_chars(begin, end, value);
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int16_t> readWholeNumber(std::string_view text,
                                            std::string_view decimalSeparator, int stepsPerUnit)
{
    const std::optional<double> value = readNumber(text, decimalSeparator);
    if (!value) {
        return std::nullopt;
    }
    // rint rounds in the default mode, to nearest with halves to even; it also
    // takes 24.79 x 100 = 2478.9999999999995 to 2479.
    const double whole = std::rint(*value * stepsPerUnit);
    if (whole < std::numeric_limits<std::int16_t>::min() ||
        whole > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(whole);
}

}  // namespace pimo
