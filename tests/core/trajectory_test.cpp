// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "range/trajectory.h"

#include <cmath>
#include <gtest/gtest.h>

#include "range/constants.h"

namespace pimo {
namespace {

// Checks the flight formulas in two ways: against figures computed by hand, and against one
// another. A table of launches drives the first test, which feeds the closed forms for range, apex
// and duration back into the position, path and velocity functions, so that an error in either
// side shows. The second test pins the fixed offset between the trajectory point and the corner
// where the ball is drawn.
constexpr double radians(double degrees)
{
    return degrees * kPi / 180;
}

struct ClosedForms {
    const char* name;
    Launch launch;
    // From the physics, to the hundredth of a metre and the thousandth of a second.
    double range;
    double apex;
    double duration;
};

const ClosedForms kFlights[] = {
    {"30 m/s at 45 degrees", {30, radians(45), 9.81F, {44, 57}}, 91.74, 22.94, 4.325},
    {"30 m/s at 85 degrees", {30, radians(85), 9.81F, {12, 63}}, 15.93, 45.52, 6.093},
    {"200 m/s at 45 degrees", {200, radians(45), 9.81F, {0, 0}}, 4077.47, 1019.37, 28.832},
    {"30 m/s at 45 degrees on the Moon", {30, radians(45), 1.62F, {0, 0}}, 555.56, 138.89, 26.189},
    {"50 m/s level, as at load", {50, 0, 9.81F, {61, 29}}, 0, 0, 0},
};

TEST(Trajectory, ClosedFormsAgreeWithThePhysicsAndWithOneAnother)
{
    for (const ClosedForms& c : kFlights) {
        SCOPED_TRACE(c.name);
        const Launch& launch = c.launch;
        EXPECT_NEAR(horizontalRange(launch), c.range, 0.005);
        EXPECT_NEAR(apexHeight(launch), c.apex, 0.005);
        EXPECT_NEAR(flightDuration(launch), c.duration, 0.0005);

        // flightDuration answers in seconds while positionAt and velocityAt take milliseconds,
        // hence the factor: 4.325 s becomes 4325.
        const double landing = flightDuration(launch) * 1000;
        const ScenePoint landed = positionAt(launch, landing);
        // The tolerance grows with the distance, and the added 1 keeps it above zero for the level
        // launch, whose range is 0.
        EXPECT_NEAR(landed.x, launch.muzzle.x + horizontalRange(launch), 1e-9 * (1 + c.range));
        EXPECT_NEAR(landed.z, launch.muzzle.z, 1e-9 * (1 + c.range));
        const ScenePoint atApex = positionAt(launch, landing / 2);
        EXPECT_NEAR(atApex.z, launch.muzzle.z + apexHeight(launch), 1e-9 * (1 + c.apex));

        const PathOverDistance path = pathOverDistance(launch);
        EXPECT_NEAR(heightAtDistance(path, horizontalRange(launch) / 2), apexHeight(launch),
                    1e-9 * (1 + c.apex));
        EXPECT_NEAR(heightAtDistance(path, horizontalRange(launch)), 0, 1e-9 * (1 + c.range));

        const Velocity start = velocityAt(launch, 0);
        EXPECT_DOUBLE_EQ(std::hypot(start.x, start.z), launch.speed);
        EXPECT_NEAR(velocityAt(launch, landing / 2).z, 0, 1e-9 * launch.speed);
        const Velocity end = velocityAt(launch, landing);
        EXPECT_DOUBLE_EQ(end.x, start.x) << "nothing slows the ball down";
        EXPECT_NEAR(end.z, -start.z, 1e-9 * launch.speed);
    }
}

TEST(Trajectory, PlacesTheBallsCornerUpAndLeftOfItsTrajectoryPoint)
{
    const Launch level{50, 0, 9.81F, {61, 29}};
    const ScenePoint first = ballCornerAt(level, 0);
    EXPECT_EQ(first.x, 58);
    EXPECT_EQ(first.z, 32);
    // The corner lies 3 left of and 3 above the point, so after 2.75 s x is 58 + 50 * 2.75 =
    // 195.5.
    const ScenePoint twelfth = ballCornerAt(level, 2750);
    EXPECT_EQ(twelfth.x, 195.5);
    EXPECT_NEAR(twelfth.z, 32 - 0.5 * 9.81F * 2.75 * 2.75, 1e-9)
        << "the state holds g in single precision";
}

}  // namespace
}  // namespace pimo
