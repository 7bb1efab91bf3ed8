// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <vector>

#include "range/air_motion.h"
#include "range/scene_point.h"
#include "range/trajectory.h"

namespace pimo {

// The closed forms a shot without air is written with: its start velocity, the
// field it falls in, and its path as a height over the distance.
struct ClosedForms {
    Velocity start;
    double g;
    PathOverDistance overDistance;
};

// A ball's flight from its launch, whichever motion it flies: the parabola's
// closed forms without air, the integrated motion in air. A shot in air is
// integrated once, as far as it is asked, and every later question reads off
// what was reached.
class Motion {
public:
    Motion() = default;
    explicit Motion(const Launch& launch);

    [[nodiscard]] const Launch& launch() const { return launch_; }

    // Where the ball is and how it moves `flightTime` ms after the launch.
    [[nodiscard]] MotionState at(double flightTime) const;

    // The flight until the ball is back at its launch height.
    [[nodiscard]] FlightSummary summary() const;

    // The path from the launch point, a point each time the ball has moved
    // `spacing` metres across or up, until it falls `drop` metres below the
    // launch point or goes `farthest` metres from it.
    [[nodiscard]] std::vector<ScenePoint> path(double spacing, double drop, double farthest) const;

    // The closed forms of the motion, or none: the motion in air has none.
    [[nodiscard]] std::optional<ClosedForms> equations() const;

private:
    Launch launch_{.speed = 0, .angle = 0, .g = 0, .muzzle = {0, 0}};
    bool inAir_ = false;
    // In air, the state at every multiple of the checkpoints' spacing reached so far.
    mutable std::vector<MotionState> checkpoints_;
    // The last path asked, which a plot opened again asks the same.
    struct KeptPath {
        double spacing, drop, farthest;
        std::vector<ScenePoint> points;
    };
    mutable std::optional<KeptPath> keptPath_;
};

}  // namespace pimo
