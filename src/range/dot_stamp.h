// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace pimo {

// When, and in which shot, a member of `boulet` was placed: what its readout
// and its velocity are reckoned from. The flight time is the sum of the steps
// the flight took, so a step changed in flight still gives the dot's own time.
struct DotStamp {
    std::int16_t shot = 0;  // the shot's record entry; 0 for the untraced ball
    float flightTime = 0;   // ms since the launch
};

}  // namespace pimo
