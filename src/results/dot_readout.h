// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "range/canon.h"

namespace pimo {

// The names of the colours the five traced shots take, by palette index.
inline constexpr std::array<std::string_view, 5> kShotColourNames{"noir", "bleu marine", "vert",
                                                                  "bleu canard", "bordeaux"};

// What a placed ball tells of its shot's motion at its tick, in the overlay's
// axes: origin at the muzzle, metres, z upward.
struct DotReadout {
    std::int16_t shot;   // record entry; 0 for the untraced ball
    std::int16_t color;  // palette index
    // What the dot was drawn with, which a dialog may have changed in flight.
    LaunchSettings settings;
    double t;          // s
    double x, z;       // m
    double vx, vz, v;  // m/s
};

// The readout of `boulet` member `member`, or nothing when it shows no
// finished reckoning: not placed, hidden, or the untraced ball still flying.
[[nodiscard]] std::optional<DotReadout> readDot(const Canon& canon, std::int16_t member);

// The same whether the ball shows or not, as the data copied from the scene takes it.
[[nodiscard]] std::optional<DotReadout> readPlacedBall(const Canon& canon, std::int16_t member);

// The readable ball nearest to `point` within `reach` scene units, if any.
[[nodiscard]] std::optional<std::int16_t> dotUnder(const Canon& canon, ScenePoint point,
                                                   double reach);

// The readout as the tool tip shows it, a fact a line.
[[nodiscard]] std::string dotReadoutText(const DotReadout& readout,
                                         std::string_view decimalSeparator);

// How far from a dot's middle the pointer still reads it, in scene units (layout pixels).
inline constexpr double kHoverReach = 5;

// The tool tip of the pointer resting at `point`: the readout of the dot under
// it, in the locale's format, or nothing.
[[nodiscard]] std::optional<std::string> dotTipAt(const Canon& canon, ScenePoint point);

}  // namespace pimo
