// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "range/air_motion.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace pimo {
namespace {

// Pi is cut to five decimals, so 90 degrees falls about 1.3e-6 radians short of vertical and a
// ball shot straight up still drifts very slightly sideways.
constexpr double kDegree = 3.14159 / 180;

Launch launchOf(double speed, double degrees, double g, double density, double mass)
{
    // The muzzle is away from the origin on both axes, so a result that forgets to add the launch
    // point, or adds it twice, fails.
    return {.speed = speed,
            .angle = degrees * kDegree,
            .g = g,
            .muzzle = {12, 34},
            .air = {.density = density, .mass = mass}};
}

// The same motion reckoned here on its own: the drag written from the sphere's
// radius, a second-order midpoint rule with a step a hundred times finer.
MotionState fineReckoning(const Launch& launch, double seconds)
{
    // Solves mass = 4/3 * pi * r^3 * 7870 for r, 7870 being the ball's density in kg.m-3. A ball
    // of 1 kg gets a radius of about 0.0312 m.
    const double radius = std::cbrt(3 * launch.air.mass / (4 * std::numbers::pi * 7870));
    // The drag's deceleration is k times the speed squared, so k is per metre. For 1 kg in air of
    // 1.2 kg.m-3 it is about 8.6e-4.
    const double k =
        0.5 * launch.air.density * 0.47 * std::numbers::pi * radius * radius / launch.air.mass;
    double x = 0, z = 0;
    double vx = launch.speed * std::cos(launch.angle), vz = launch.speed * std::sin(launch.angle);
    const double h = 1e-4;
    // Rounded, not truncated: the quotient can land a hair under a whole number, and truncation
    // would then lose a step.
    const auto steps = static_cast<long>(std::llround(seconds / h));
    for (long i = 0; i < steps; ++i) {
        const double speed = std::hypot(vx, vz);
        // Half a step ahead with the drag at the step's start gives the midpoint velocity; the
        // whole step below then uses the drag at that midpoint.
        const double mx = vx - k * speed * vx * h / 2;
        const double mz = vz + (-launch.g - k * speed * vz) * h / 2;
        const double midSpeed = std::hypot(mx, mz);
        x += mx * h;
        z += mz * h;
        vx += -k * midSpeed * mx * h;
        vz += (-launch.g - k * midSpeed * mz) * h;
    }
    return {{launch.muzzle.x + x, launch.muzzle.z + z}, {vx, vz}};
}

// Where the ball comes back to its launch height, tick by tick of 1 ms.
double rangeOf(const Launch& launch)
{
    // A single object is carried through the loop, so the range comes from the tick-by-tick path
    // and not from a fresh reckoning at each millisecond.
    FlightInProgress flight;
    MotionState previous = flight.at(launch, 0);
    // There is no time limit: the loop ends when the ball drops below the muzzle, so the launch
    // needs a downward pull.
    for (double t = 1;; ++t) {
        const MotionState now = flight.at(launch, t);
        if (now.position.z < launch.muzzle.z) {
            // Draws a straight line between the last two ticks. The earlier one is at or above the
            // muzzle and the later one below, so the divisor is positive. From 0.02 m above to
            // 0.01 m below, the share is 2/3.
            const double share =
                (previous.position.z - launch.muzzle.z) / (previous.position.z - now.position.z);
            return previous.position.x + share * (now.position.x - previous.position.x) -
                   launch.muzzle.x;
        }
        previous = now;
    }
}

TEST(AirMotion, WithoutAirIsTheParabolaToTheBit)
{
    // Times are in milliseconds. This shot is back at its height after about 7.2 s, so 9750 also
    // checks the parabola below the launch point.
    for (const double t : {0.0, 250.0, 1234.0, 9750.0}) {
        const Launch launch = launchOf(50, 45, 9.81f, 0, 1);
        const MotionState state = motionAt(launch, t);
        EXPECT_EQ(state.position.x, positionAt(launch, t).x);
        EXPECT_EQ(state.position.z, positionAt(launch, t).z);
        EXPECT_EQ(state.velocity.z, velocityAt(launch, t).z);
        // A new object asked straight away for a late time must give the same answer as one that
        // has ticked there.
        FlightInProgress flight;
        EXPECT_EQ(flight.at(launch, t).position.z, positionAt(launch, t).z);
    }
}

TEST(AirMotion, StaysWithinACentimetreOfAFineReckoningAtTheEndOfLongFlights)
{
    struct Case {
        double speed, degrees, g, density, mass, seconds;
    };
    // The fastest and the slowest balls the dialogs allow, in thin and thick air.
    double worst = 0;
    for (const Case& c : std::vector<Case>{{200, 90, 1, 0.05, 5, 300},
                                           {200, 45, 1, 0.1, 5, 60},
                                           {200, 85, 1, 2.0, 0.5, 40},
                                           {50, 45, 9.81, 1.2, 1, 7},
                                           {30, 10, 25, 2.0, 0.5, 1}}) {
        SCOPED_TRACE(c.speed);
        const Launch launch = launchOf(c.speed, c.degrees, c.g, c.density, c.mass);
        const MotionState ours = motionAt(launch, c.seconds * 1000);
        const MotionState fine = fineReckoning(launch, c.seconds);
        EXPECT_NEAR(ours.position.x, fine.position.x, 0.01);
        EXPECT_NEAR(ours.position.z, fine.position.z, 0.01);
        worst = std::max({worst, std::abs(ours.position.x - fine.position.x),
                          std::abs(ours.position.z - fine.position.z)});
    }
    std::cout << "largest gap to the fine reckoning: " << worst << " m\n";
}

TEST(AirMotion, AHeavierBallIsLessSlowedAndAVeryHeavyOneFliesTheParabola)
{
    const double light = rangeOf(launchOf(50, 45, 9.81, 1.2, 1));
    const double heavy = rangeOf(launchOf(50, 45, 9.81, 1.2, 5));
    const double ideal = horizontalRange(launchOf(50, 45, 9.81, 0, 1));
    EXPECT_LT(light, heavy);
    EXPECT_LT(heavy, ideal);
    RecordProperty("range_1kg", std::to_string(light));
    RecordProperty("range_5kg", std::to_string(heavy));
    std::cout << "range at 50 m/s, 45 degrees, 1.2 kg.m-3: 1 kg " << light << " m, 5 kg " << heavy
              << " m, without air " << ideal << " m\n";

    // The drag's deceleration falls as the mass to the power -1/3: the gap to
    // the parabola shrinks with every heavier ball, to nothing for a huge one.
    double gap = 1e9;
    for (const double mass : {0.5, 5.0, 1e3, 1e6, 1e15}) {
        const Launch launch = launchOf(50, 45, 9.81, 1.2, mass);
        const MotionState state = motionAt(launch, 5000);
        // The launch still has its air set, so this relies on positionAt leaving the air out. At
        // 1e15 kg the drag's deceleration is 1e5 times smaller than at 1 kg.
        const double now = std::hypot(state.position.x - positionAt(launch, 5000).x,
                                      state.position.z - positionAt(launch, 5000).z);
        EXPECT_LT(now, gap) << mass;
        gap = now;
    }
    EXPECT_LT(gap, 1e-3);
}

TEST(AirMotion, AFallingBallReachesItsTerminalSpeed)
{
    const Launch launch = launchOf(30, 90, 9.81, 1.2, 1);
    // Falling steadily means k * v^2 = g, hence v = sqrt(g / k), about 107 m/s here. The fixed
    // bounds of 100 and 110 below check dragPerMetre itself, which the comparison with the late
    // speed cannot do alone.
    const double terminal = std::sqrt(9.81 / dragPerMetre(launch.air));
    const MotionState late = motionAt(launch, 120'000);
    EXPECT_NEAR(-late.velocity.z, terminal, terminal * 1e-3);
    EXPECT_GT(terminal, 100);
    EXPECT_LT(terminal, 110);
}

TEST(AirMotion, TickByTickGivesTheBitsOfAFreshReckoning)
{
    for (const double step : {250.0, 137.0, 2000.0}) {
        const Launch launch = launchOf(80, 60, 9.81, 1.2, 0.5);
        FlightInProgress flight;
        // The steps are whole numbers, which doubles add exactly, so the last tick at 20 * step is
        // reached.
        for (double t = 0; t <= 20 * step; t += step) {
            const MotionState ticked = flight.at(launch, t);
            const MotionState fresh = motionAt(launch, t);
            ASSERT_EQ(ticked.position.x, fresh.position.x) << t;
            ASSERT_EQ(ticked.position.z, fresh.position.z) << t;
        }
        // A launch changed in flight starts afresh.
        const Launch faster = launchOf(90, 60, 9.81, 1.2, 0.5);
        // The time asked for is also earlier than the last tick, so carrying on from the old state
        // would be wrong twice over.
        EXPECT_EQ(flight.at(faster, step).position.z, motionAt(faster, step).position.z);
    }
}

TEST(FlightSummary, IsTheClosedFormsWithoutAirAndTheIntegratedFlightInIt)
{
    const Launch ideal = launchOf(50, 45, 9.81F, 0, 1);
    const FlightSummary parabola = flightSummary(ideal);
    EXPECT_EQ(parabola.range, horizontalRange(ideal));
    EXPECT_EQ(parabola.height, apexHeight(ideal));
    EXPECT_EQ(parabola.duration, flightDuration(ideal));

    for (const double mass : {1.0, 5.0}) {
        SCOPED_TRACE(mass);
        const Launch launch = launchOf(50, 45, 9.81, 1.2, mass);
        const FlightSummary summary = flightSummary(launch);
        EXPECT_NEAR(summary.range, rangeOf(launch), 1e-9);
        // The duration is in seconds and motionAt takes milliseconds. Rounding moves the time by
        // up to 0.5 ms, which at under 36 m/s of fall is less than 0.018 m, within the 0.02
        // allowed.
        const MotionState landing = motionAt(launch, std::round(summary.duration * 1000));
        EXPECT_NEAR(landing.position.z, launch.muzzle.z, 0.02) << "back at its height";
        double highest = 0;
        // Samples 10 ms apart miss the top by 5 ms at most, or about 1.2e-4 m of height, well
        // inside the tolerance of 1e-3.
        for (double t = 0; t < summary.duration * 1000; t += 10) {
            highest = std::max(highest, motionAt(launch, t).position.z - launch.muzzle.z);
        }
        EXPECT_NEAR(summary.height, highest, 1e-3);
        EXPECT_LT(summary.height, parabola.height);
        EXPECT_LT(summary.duration, parabola.duration);
    }
    // Fixed figures catch a change in the integration that would shift flightSummary and rangeOf
    // together and so pass the comparison above.
    EXPECT_NEAR(flightSummary(launchOf(50, 45, 9.81, 1.2, 1)).range, 218.471, 1e-3);
    EXPECT_NEAR(flightSummary(launchOf(50, 45, 9.81, 1.2, 5)).range, 231.961, 1e-3);
}

TEST(AirPath, RunsFromTheLaunchPointInStepsUntilItFallsBelowOrGoesTooFar)
{
    const Launch launch = launchOf(50, 45, 9.81, 1.2, 1);
    const FlightSummary summary = flightSummary(launch);
    const std::vector<ScenePoint> path = airPath(launch, 0.5, 1, 1000);
    ASSERT_GT(path.size(), 2U);
    EXPECT_EQ(path.front().x, launch.muzzle.x);
    EXPECT_EQ(path.front().z, launch.muzzle.z);
    for (std::size_t i = 1; i < path.size(); ++i) {
        // A step is measured by the larger of its two components, not by its length along the
        // path.
        const double across = std::abs(path[i].x - path[i - 1].x);
        const double up = std::abs(path[i].z - path[i - 1].z);
        // The last point is exempt from the lower bound, since the path may end before a full step
        // is made.
        if (i + 1 < path.size()) {
            ASSERT_GE(std::max(across, up), 0.5) << i;
        }
        ASSERT_LT(std::max(across, up), 0.6) << i;
    }
    EXPECT_LT(path.back().z, launch.muzzle.z - 1);
    EXPECT_GT(path.back().x - launch.muzzle.x, summary.range);

    // The limit of 100 m lies well short of the 218 m range, so distance ends this path and not
    // the fall. The last point may overshoot by less than one step, hence 100.6.
    const std::vector<ScenePoint> cut = airPath(launch, 0.5, 1, 100);
    EXPECT_GT(cut.back().x - launch.muzzle.x, 100);
    EXPECT_LT(cut.back().x - launch.muzzle.x, 100.6);
}

}  // namespace
}  // namespace pimo
