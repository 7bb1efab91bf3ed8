// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "range/air_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pimo {

namespace {

// Reckons the ball's flight through air by numerical integration, and turns to closed forms when
// the density is zero in the functions that serve both cases. One step takes the rates of change
// four times to advance a state; followAirFlight repeats it from the launch for flightSummary and
// airPath, while carryOn repeats it between two times for motionAt and FlightInProgress. Both
// loops cut time at multiples of kAirStep, so they agree on whole steps. Times are in ms
// everywhere but inside a step, which wants seconds.
struct Rates {
    Velocity position;  // m/s
    Velocity velocity;  // m.s-2
};

// Drag opposes the velocity and grows with the whole speed, so the two axes cannot be integrated
// apart. With v = (3, 4), drag 0.01 and g 9.81, the speed is 5 and the acceleration (-0.15,
// -10.01).
Rates ratesAt(const Velocity& v, double g, double drag)
{
    // No speed comes near the range where squaring it would overflow: the
    // plain root is exact enough and much cheaper than std::hypot.
    const double speed = std::sqrt(v.x * v.x + v.z * v.z);
    return {v, {-drag * speed * v.x, -g - drag * speed * v.z}};
}

Velocity plus(const Velocity& a, const Velocity& b, double h)
{
    return {a.x + b.x * h, a.z + b.z * h};
}

// One classical fourth-order Runge-Kutta step of `h` seconds.
MotionState step(const MotionState& s, double g, double drag, double h)
{
    // Each later rate is taken at a velocity predicted from the one before it. The position needs
    // no prediction, since no rate depends on it.
    const Rates k1 = ratesAt(s.velocity, g, drag);
    const Rates k2 = ratesAt(plus(s.velocity, k1.velocity, h / 2), g, drag);
    const Rates k3 = ratesAt(plus(s.velocity, k2.velocity, h / 2), g, drag);
    const Rates k4 = ratesAt(plus(s.velocity, k3.velocity, h), g, drag);
    const auto mean = [](double a, double b, double c, double d) {
        return (a + 2 * b + 2 * c + d) / 6;
    };
    return {{s.position.x + h * mean(k1.position.x, k2.position.x, k3.position.x, k4.position.x),
             s.position.z + h * mean(k1.position.z, k2.position.z, k3.position.z, k4.position.z)},
            {s.velocity.x + h * mean(k1.velocity.x, k2.velocity.x, k3.velocity.x, k4.velocity.x),
             s.velocity.z + h * mean(k1.velocity.z, k2.velocity.z, k3.velocity.z, k4.velocity.z)}};
}

// Exact comparison is meant: the slightest change makes the saved state of FlightInProgress
// useless. A launch value that alters the motion must be compared here, or a flight would carry on
// from the old conditions.
bool sameLaunch(const Launch& a, const Launch& b)
{
    return a.speed == b.speed && a.angle == b.angle && a.g == b.g && a.muzzle.x == b.muzzle.x &&
           a.muzzle.z == b.muzzle.z && a.air.density == b.air.density && a.air.mass == b.air.mass;
}

// No flight the dialogs allow lasts this long, in air or not: a bound on the
// loops below, whatever they are given.
constexpr double kLongestAirFlight = 600'000;  // ms

// Visits the motion in air at every step from the launch until `visit` says enough.
template <class Visitor>
void followAirFlight(const Launch& launch, Visitor&& visit)
{
    const double drag = dragPerMetre(launch.air);
    // The visitor first sees the state one step after the launch, so callers record the muzzle
    // themselves.
    MotionState state{launch.muzzle, velocityAt(launch, 0)};
    for (double time = kAirStep; time <= kLongestAirFlight; time += kAirStep) {
        state = step(state, launch.g, drag, kAirStep / 1000);
        if (!visit(state, time)) {
            return;
        }
    }
}

}  // namespace

FlightSummary flightSummary(const Launch& launch)
{
    if (launch.air.density == 0) {
        return {horizontalRange(launch), apexHeight(launch), flightDuration(launch)};
    }
    // The range and duration stay zero if the ball has not come down within kLongestAirFlight.
    FlightSummary summary{0, 0, 0};
    ScenePoint previous = launch.muzzle;
    followAirFlight(launch, [&](const MotionState& state, double time) {
        const ScenePoint& now = state.position;
        if (now.z < launch.muzzle.z) {
            // The previous point is never below the muzzle and this one is, so the divisor is
            // positive. From 0.003 m above to 0.001 m below, the share is 0.75; at time 2000 the
            // duration is 1.99975 s.
            const double share = (previous.z - launch.muzzle.z) / (previous.z - now.z);
            summary.range = previous.x + share * (now.x - previous.x) - launch.muzzle.x;
            summary.duration = (time - kAirStep + share * kAirStep) / 1000;
            return false;
        }
        summary.height = std::max(summary.height, now.z - launch.muzzle.z);
        previous = now;
        return true;
    });
    return summary;
}

std::vector<ScenePoint> airPath(const Launch& launch, double spacing, double drop, double farthest)
{
    std::vector<ScenePoint> path{launch.muzzle};
    followAirFlight(launch, [&](const MotionState& state, double /*time*/) {
        const ScenePoint& now = state.position;
        // This refers into the path, so it must not be read after the push_back below.
        const ScenePoint& last = path.back();
        const bool goesOn = now.z - launch.muzzle.z >= -drop && now.x - launch.muzzle.x <= farthest;
        // The point that ends the path is always on it.
        if (!goesOn || std::abs(now.x - last.x) >= spacing || std::abs(now.z - last.z) >= spacing) {
            path.push_back(now);
        }
        return goesOn;
    });
    return path;
}

double dragPerMetre(const Air& air)
{
    // The radius comes from mass = density x 4/3 pi r^3: 1 kg of iron gives about 0.031 m. The
    // mass must be above zero, as it also divides the result.
    const double radius = std::cbrt(3 * air.mass / (4 * std::numbers::pi * kIronDensity));
    const double area = std::numbers::pi * radius * radius;
    return 0.5 * air.density * kSphereDragCoefficient * area / air.mass;
}

MotionState carryOn(const Launch& launch, MotionState state, double from, double to)
{
    const double drag = dragPerMetre(launch.air);
    double time = from;
    while (time < to) {
        // Steps end on multiples of kAirStep, wherever they begin: from 2.5 to 4 ms they stop at
        // 3, then 4. If `to` is not after `from`, the state comes back unchanged.
        const double next = std::min(to, (std::floor(time / kAirStep) + 1) * kAirStep);
        state = step(state, launch.g, drag, (next - time) / 1000);
        time = next;
    }
    return state;
}

MotionState motionAt(const Launch& launch, double flightTime)
{
    if (launch.air.density == 0) {
        return {positionAt(launch, flightTime), velocityAt(launch, flightTime)};
    }
    return carryOn(launch, {launch.muzzle, velocityAt(launch, 0)}, 0, flightTime);
}

MotionState FlightInProgress::at(const Launch& launch, double flightTime)
{
    if (launch.air.density == 0) {
        return motionAt(launch, flightTime);
    }
    // Integration only runs forward, so an earlier time also starts afresh. Calls without air
    // leave the saved state alone; it still holds if the same air returns.
    if (!started_ || !sameLaunch(launch, launch_) || flightTime < time_) {
        started_ = true;
        launch_ = launch;
        time_ = 0;
        state_ = {launch.muzzle, velocityAt(launch, 0)};
    }
    state_ = carryOn(launch, state_, time_, flightTime);
    time_ = flightTime;
    return state_;
}

}  // namespace pimo
