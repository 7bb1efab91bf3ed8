// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "range/trajectory.h"

namespace pimo {

// The ball in air: an iron sphere whose size follows from its mass, slowed by
// the drag force -1/2 rho C A |v| v. Without air it flies the parabola.

inline constexpr double kIronDensity = 7870;  // kg.m-3
inline constexpr double kSphereDragCoefficient = 0.47;
// The integration's step, in ms. Every flight time the program asks for is a
// whole number of ms, so a tick always ends on a step and reckoning a time
// afresh gives the same bits as reaching it tick by tick.
inline constexpr double kAirStep = 1;

// The drag's deceleration over the speed squared, in 1/m.
[[nodiscard]] double dragPerMetre(const Air& air);

// Where the ball is and how it moves at one moment; the position as
// `positionAt` gives it, from the launch's muzzle.
struct MotionState {
    ScenePoint position;
    Velocity velocity;
};

// The motion at `flightTime` ms, whichever motion the launch flies: the
// parabola's closed forms without air, the integrated motion with it.
[[nodiscard]] MotionState motionAt(const Launch& launch, double flightTime);

// The motion in air carried on from `state` at `from` ms to `to` ms.
[[nodiscard]] MotionState carryOn(const Launch& launch, MotionState state, double from, double to);

// A whole flight, from the launch point until the ball is back at its height.
struct FlightSummary {
    double range;     // m, from the launch point
    double height;    // m, the greatest above the launch point
    double duration;  // s
};

// The parabola's closed forms without air; with it, the integrated motion,
// its return to the launch height placed between the two steps around it.
[[nodiscard]] FlightSummary flightSummary(const Launch& launch);

// The path in air from the launch point, a point each time the ball has moved
// `spacing` metres across or up since the last one, until it falls `drop`
// metres below the launch point or goes `farthest` metres from it.
[[nodiscard]] std::vector<ScenePoint> airPath(const Launch& launch, double spacing, double drop,
                                              double farthest);

// The flight in progress, asked tick after tick: each tick carries on from the
// last one instead of reckoning from the launch, unless the launch changed in
// flight (the dialogs stay open while the ball flies), when it starts afresh.
class FlightInProgress {
public:
    [[nodiscard]] MotionState at(const Launch& launch, double flightTime);

private:
    bool started_ = false;
    Launch launch_{};
    double time_ = 0;
    MotionState state_{};
};

}  // namespace pimo
