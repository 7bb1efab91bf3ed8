// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <cstdint>

#include "range/canon.h"

namespace pimo::bench {

// Trace dots of five long traced shots, and the arc dots of the angle arc.
inline constexpr std::int16_t kTraceDots = 2055;
inline constexpr std::int16_t kArcDots = 102;

// Loads, places and shows the dots that a scene holds after many traced shots
// with the angle arc drawn, as the trace and arc steps leave them.
inline void strewDots(Canon& canon, std::int16_t traceDots = kTraceDots)
{
    for (std::int16_t i = 1; i <= traceDots; ++i) {
        Shape& dot = canon.boulet.Load(i);
        dot.Left = static_cast<float>((i * 7) % 750);
        dot.Top = static_cast<float>(20 + (i * 13) % 400);
        dot.FillColor = paletteColor(static_cast<std::int16_t>(i % 5));
        dot.BorderColor = dot.FillColor;
        dot.Visible = true;
    }
    canon.BallIndex = traceDots;
    for (std::int16_t i = 1; i <= kArcDots; ++i) {
        Shape& dot = canon.Pa.Load(i);
        const double angle = 1.5707963 * i / kArcDots;
        dot.Left = static_cast<float>(60 + 40 * std::cos(angle));
        dot.Top = static_cast<float>(60 + 40 * std::sin(angle));
        dot.Visible = true;
    }
    canon.ArcDotCount = kArcDots;
}

}  // namespace pimo::bench
