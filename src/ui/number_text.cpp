// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#endif

namespace pimo {

namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

#if defined(__cpp_lib_to_chars)

// std::to_chars and std::from_chars ignore the C locale, which the GUI toolkit
// sets from the environment; the separator is the one asked for, nothing else.
char* writeDouble(char* begin, char* end, double value, std::chars_format format, int digits)
{
    return std::to_chars(begin, end, value, format, digits).ptr;
}

bool readDouble(const char* begin, const char* end, double& value)
{
    const auto result = std::from_chars(begin, end, value);
    return result.ec == std::errc{} && result.ptr == end;
}

#else

// A C library without floating-point std::to_chars (the browser's) writes and
// reads through printf and strtod, which define to_chars's output and
// from_chars's input; its locale is always "C", so the point is the separator.
char* writeDouble(char* begin, char* end, double value, std::chars_format format, int digits)
{
    const int written =
        std::snprintf(begin, static_cast<std::size_t>(end - begin),
                      format == std::chars_format::fixed ? "%.*f" : "%.*g", digits, value);
    return begin + std::clamp<std::ptrdiff_t>(written, 0, end - begin - 1);
}

// What from_chars takes: a sign, digits with at most one point, and an exponent.
bool isPlainNumber(const char* begin, const char* end)
{
    const auto digits = [&begin, end] {
        const char* start = begin;
        while (begin != end && *begin >= '0' && *begin <= '9') {
            ++begin;
        }
        return begin - start;
    };
    if (begin != end && *begin == '-') {
        ++begin;
    }
    auto mantissa = digits();
    if (begin != end && *begin == '.') {
        ++begin;
        mantissa += digits();
    }
    if (mantissa == 0) {
        return false;
    }
    if (begin != end && (*begin == 'e' || *begin == 'E')) {
        ++begin;
        if (begin != end && (*begin == '+' || *begin == '-')) {
            ++begin;
        }
        if (digits() == 0) {
            return false;
        }
    }
    return begin == end;
}

bool readDouble(const char* begin, const char* end, double& value)
{
    if (!isPlainNumber(begin, end)) {
        return false;
    }
    const std::string text(begin, end);
    errno = 0;
    value = std::strtod(text.c_str(), nullptr);
    return errno != ERANGE;
}

#endif

// The separator is the one asked for, nothing else.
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
    const char* end = writeDouble(buffer.data(), buffer.data() + buffer.size(), value,
                                  std::chars_format::general, digits);
    return withSeparator(buffer.data(), end, decimalSeparator);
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
    const char* end = writeDouble(buffer.data(), buffer.data() + buffer.size(), value,
                                  std::chars_format::fixed, decimals);
    return withSeparator(buffer.data(), end, decimalSeparator);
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
    if (!readDouble(begin, end, value) || !std::isfinite(value)) {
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
