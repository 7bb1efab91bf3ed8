// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "range/air_motion.h"
#include "range/scene_point.h"
#include "ui/windowless.h"

namespace pimo {

// When, and in which shot, a member of `boulet` was placed: what its readout
// and its velocity are reckoned from. The flight time is the sum of the steps
// the flight took, so a step changed in flight still gives the dot's own time.
struct DotStamp {
    std::int16_t shot = 0;  // the shot's record entry; 0 for the untraced ball
    float flightTime = 0;   // ms since the launch
    // The shot's own motion at that time, in the overlay's axes, reckoned as the dot is placed.
    MotionState motion{};
};

// The middle of a placed ball, in scene units.
[[nodiscard]] inline ScenePoint dotCentre(const Shape& dot)
{
    return {dot.Left + dot.Width / 2.0, dot.Top - dot.Height / 2.0};
}

}  // namespace pimo
