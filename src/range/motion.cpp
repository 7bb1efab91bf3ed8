// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "range/motion.h"

#include <cmath>
#include <cstddef>

namespace pimo {

namespace {

// Checkpoints fall on whole integration steps, so that carrying on from one
// takes the very steps a reckoning from the launch would: the same bits.
constexpr double kCheckpointSpacing = 64 * kAirStep;  // ms

}  // namespace

Motion::Motion(const Launch& launch) : launch_(launch), inAir_(launch.air.density != 0)
{
    if (inAir_) {
        checkpoints_.push_back({launch.muzzle, velocityAt(launch, 0)});
    }
}

MotionState Motion::at(double flightTime) const
{
    if (!inAir_) {
        return {positionAt(launch_, flightTime), velocityAt(launch_, flightTime)};
    }
    const auto wanted = static_cast<std::size_t>(std::floor(flightTime / kCheckpointSpacing));
    while (checkpoints_.size() <= wanted) {
        const double from = static_cast<double>(checkpoints_.size() - 1) * kCheckpointSpacing;
        checkpoints_.push_back(
            carryOn(launch_, checkpoints_.back(), from, from + kCheckpointSpacing));
    }
    const double from = static_cast<double>(wanted) * kCheckpointSpacing;
    return carryOn(launch_, checkpoints_[wanted], from, flightTime);
}

FlightSummary Motion::summary() const
{
    return flightSummary(launch_);
}

std::vector<ScenePoint> Motion::path(double spacing, double drop, double farthest) const
{
    if (!keptPath_ || keptPath_->spacing != spacing || keptPath_->drop != drop ||
        keptPath_->farthest != farthest) {
        keptPath_ = KeptPath{spacing, drop, farthest, airPath(launch_, spacing, drop, farthest)};
    }
    return keptPath_->points;
}

std::optional<ClosedForms> Motion::equations() const
{
    if (inAir_) {
        return std::nullopt;
    }
    return ClosedForms{velocityAt(launch_, 0), launch_.g, pathOverDistance(launch_)};
}

}  // namespace pimo
