// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/motion_equations.h"

#include <algorithm>
#include <cmath>

#include "ui/number_text.h"

namespace pimo {

namespace {

// Turns a shot's closed-form motion into three equation strings. `motionEquations` works out the
// coefficients, `term` adds each one's sign and variable, and `significantText` chooses how many
// decimals to keep. `term` hands over the absolute value, so the sign is written once, with its
// own minus character.
constexpr int kFigures = 3;
constexpr std::string_view kMinus = "\u2212";
constexpr std::string_view kTimes = "\u00b7";
constexpr std::string_view kSquared = "\u00b2";

// "a·v" or "−a·v" for the first term, " + a·v" or " − a·v" after it.
std::string term(double coefficient, std::string_view variable, bool first,
                 std::string_view separator)
{
    // A field of zero gives the coefficient −0.0, which is not below zero, so it gets no minus.
    const bool negative = coefficient < 0;
    std::string sign;
    if (first) {
        sign = negative ? std::string(kMinus) : std::string();
    } else {
        sign = negative ? " " + std::string(kMinus) + " " : std::string(" + ");
    }
    return sign + significantText(std::abs(coefficient), kFigures, separator) +
           std::string(kTimes) + std::string(variable);
}

}  // namespace

// The decimals follow from the power of ten: to three figures 21.213 keeps 3 − 1 − 1 = 1, and
// 0.0109 keeps 3 − 1 + 2 = 4. They stop at 0, so 1234 keeps its four digits.
std::string significantText(double value, int figures, std::string_view decimalSeparator)
{
    // Zero and non-finite values have no usable log10; −0.0 is replaced by plain 0.0.
    if (value == 0 || !std::isfinite(value)) {
        return fixedNumberText(value == 0 ? 0.0 : value, std::max(figures - 1, 0),
                               decimalSeparator);
    }
    const auto decimalsFor = [figures](double magnitude) {
        return std::max(figures - 1 - static_cast<int>(std::floor(std::log10(magnitude))), 0);
    };
    int decimals = decimalsFor(std::abs(value));
    // Rounding may carry into one more digit before the point: 9,996 is "10,0".
    const double rounded = std::round(std::abs(value) * std::pow(10.0, decimals));
    // For 9.996, two decimals round to 1000 / 100 = 10, which needs only one.
    decimals = decimalsFor(rounded / std::pow(10.0, decimals));
    return fixedNumberText(value, decimals, decimalSeparator);
}

MotionEquations motionEquations(const ClosedForms& motion, std::string_view decimalSeparator)
{
    const Velocity& start = motion.start;
    const PathOverDistance& path = motion.overDistance;
    const std::string squaredT = "t" + std::string(kSquared);
    const std::string squaredX = "x" + std::string(kSquared);
    return {
        .xOfT = "x(t) = " + term(start.x, "t", true, decimalSeparator),
        .zOfT = "z(t) = " + term(-motion.g / 2, squaredT, true, decimalSeparator) +
                term(start.z, "t", false, decimalSeparator),
        .zOfX = "z(x) = " + term(-motion.g / path.fall, squaredX, true, decimalSeparator) +
                term(path.slope, "x", false, decimalSeparator),
    };
}

}  // namespace pimo
