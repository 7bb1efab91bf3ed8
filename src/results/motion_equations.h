// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "range/motion.h"

namespace pimo {

// A shot's equations of motion with its own numbers, in the overlay's axes
// (origin at the muzzle, metres, seconds), three significant figures, real
// minus signs and superscripts: "x(t) = 21,2·t", "z(t) = −4,91·t² + 21,2·t",
// "z(x) = −0,0109·x² + 1,00·x".
struct MotionEquations {
    std::string xOfT;
    std::string zOfT;
    std::string zOfX;
};

[[nodiscard]] MotionEquations motionEquations(const ClosedForms& motion,
                                              std::string_view decimalSeparator);

// `value` to `figures` significant figures, trailing zeros kept: 1 to three is "1,00".
[[nodiscard]] std::string significantText(double value, int figures,
                                          std::string_view decimalSeparator);

}  // namespace pimo
