// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "range/motion.h"

namespace pimo {

// A traced shot on record: what it was fired with, what its flight gives, its
// colour and the dots it left. Its figures are reckoned once, when it is recorded.
struct RecordedShot {
    double Vo;     // m/s
    double alpha;  // radians
    double Mass;   // kg
    double g;      // m.s-2: the pupil may change the field between shots
    double air;    // the air's density, in kg.m-3; 0 without air
    // Its flight from the plot's origin, back to its launch height.
    Motion motion;
    double Range;        // m
    double Height;       // m, the greatest above the launch point
    double duration;     // s
    std::int16_t color;  // palette index of its dots, legend line and curve
    // The members of `boulet` it drew, from `firstDot` to `lastDot`; none while `lastDot` <
    // `firstDot`.
    std::int16_t firstDot;
    std::int16_t lastDot;
};

}  // namespace pimo
