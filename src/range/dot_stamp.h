// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "range/air_motion.h"
#include "range/constants.h"
#include "range/launch_settings.h"
#include "range/scene_point.h"
#include "ui/windowless.h"

namespace pimo {

// When, in which shot and with which launch a member of `boulet` was placed:
// what its readout and its velocity are reckoned from. A flight reads the
// settings afresh at every tick, so a dialog changed in flight gives the later
// dots other settings than the shot was fired with. The flight time is the sum
// of the steps the flight took, so a step changed in flight still gives the
// dot's own time.
struct DotStamp {
    std::int16_t shot = 0;  // the shot's record entry; 0 for the untraced ball
    float flightTime = 0;   // ms since the launch
    LaunchSettings settings{};
    // The motion drawn at that time, from the muzzle it was launched from, z upward.
    MotionState motion{};
};

// Whether two launches fly differently or say different conditions: a step of
// the clock alone changes neither.
[[nodiscard]] inline bool sameConditions(const LaunchSettings& a, const LaunchSettings& b)
{
    return a.Vo == b.Vo && a.alpha == b.alpha && a.g == b.g && a.mb == b.mb && a.air == b.air;
}

// Whether a ball placed with its corner at (`left`, `top`) lies beyond the
// scene's right edge or below its bottom, where nothing of it is drawn.
[[nodiscard]] inline bool outsideScene(double left, double top)
{
    return left > kSceneWidth || top < 0;
}

// The middle of a placed ball, in scene units.
[[nodiscard]] inline ScenePoint dotCentre(const Shape& dot)
{
    return {dot.Left + dot.Width / 2.0, dot.Top - dot.Height / 2.0};
}

}  // namespace pimo
