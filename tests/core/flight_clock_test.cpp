// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "range/flight_clock.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "range/keys.h"
#include "scene_driver.h"

namespace pimo {
namespace {

using testing::SceneDriver;

// Each test starts in trace mode with a speed of 60 and the cannon at index 9. Aiming matters: in
// trace mode a shot at 0° is refused, and nothing would fly.
class FlightClock : public ::testing::Test {
protected:
    FlightClock()
    {
        scene.click(keys::kTrace);
        canon().launch.Vo = 60;
        scene.aim(9);
    }
    Canon& canon() { return scene.canon(); }
    void fire() { scene.click(keys::kFeu); }
    // Moves the driver's own clock forward, so a minute of flight costs the test no real waiting.
    void run(std::int64_t milliseconds) { scene.clock.advance(milliseconds); }
    // The members are counted from 1 up to BallIndex, so the places come out in the order of the
    // flight and two flights can be compared with ==.
    std::vector<std::pair<float, float>> dotPlaces()
    {
        std::vector<std::pair<float, float>> places;
        for (std::int16_t member = 1; member <= canon().BallIndex; ++member) {
            places.emplace_back(canon().boulet[member].Left, canon().boulet[member].Top);
        }
        return places;
    }

    SceneDriver scene;
};

TEST_F(FlightClock, APauseHoldsTheFlightWhereItIsAndGoesOnFromTheSameTick)
{
    fire();
    run(1000);
    const std::int16_t dots = canon().BallIndex;
    const float time = canon().FlightTime;
    togglePause(canon());
    // togglePause changes the scene without going through the driver's clock, so the clock is
    // synchronised before time runs on.
    scene.clock.sync();
    ASSERT_TRUE(clockPaused(canon()));
    run(60'000);
    EXPECT_EQ(canon().BallIndex, dots);
    EXPECT_EQ(canon().FlightTime, time);
    EXPECT_TRUE(canon().TimeB.Enabled) << "the flight is held, not ended";
    EXPECT_EQ(canon().Toolbar1.button(keys::kFeu).Value, 1);

    togglePause(canon());
    scene.clock.sync();
    run(kFlightTickInterval);
    // Exactly one more dot: the minute spent paused left no ticks waiting to be caught up.
    EXPECT_EQ(canon().BallIndex, dots + 1);
    EXPECT_EQ(canon().FlightTime, time + canon().launch.dt);
}

TEST_F(FlightClock, AStepRunsExactlyOneTickAndOnlyWhilePaused)
{
    fire();
    run(500);
    stepOneTick(canon());
    const std::int16_t dots = canon().BallIndex;
    // The 500 ms alone give two dots. A step that acted on the running clock would have made it
    // three.
    EXPECT_EQ(dots, 2) << "a step while the clock runs does nothing";

    togglePause(canon());
    for (int step = 1; step <= 5; ++step) {
        stepOneTick(canon());
        EXPECT_EQ(canon().BallIndex, dots + step);
    }
    scene.clock.sync();
    run(10'000);
    EXPECT_EQ(canon().BallIndex, dots + 5);

    // Stepped to its end, the shot leaves nothing paused.
    while (canon().TimeB.Enabled) {
        // Steps need no clock, so the shot can be taken to its landing with no time passing.
        stepOneTick(canon());
    }
    EXPECT_FALSE(clockPaused(canon()));
    EXPECT_FALSE(canon().flightPaused);
}

TEST_F(FlightClock, SlowMotionRunsTheSameTicksAtAQuarterOfTheirPace)
{
    fire();
    scene.land();
    // Copied before "Effacer", which clears the traces these places are read from.
    const std::vector<std::pair<float, float>> normal = dotPlaces();
    const std::int64_t normalTime = scene.clock.now();
    scene.click(keys::kEffacer);

    toggleSlowMotion(canon());
    const std::int64_t start = scene.clock.now();
    fire();
    // This stretch holds kSlowMotionFactor ticks at normal pace, yet only one may run.
    run(kFlightTickInterval * kSlowMotionFactor);
    EXPECT_EQ(canon().BallIndex, 1) << "one tick in four of its own intervals";
    scene.land();
    EXPECT_EQ(dotPlaces(), normal);
    // A quarter of the pace takes about four times as long. Without slow motion the ratio would be
    // near one, so three tells the two apart with room to spare.
    EXPECT_GT(scene.clock.now() - start, 3 * normalTime);
}

TEST_F(FlightClock, OnlyAShotCanBePausedAndANewShotStartsUnpaused)
{
    togglePause(canon());
    EXPECT_FALSE(canon().flightPaused);

    fire();
    run(500);
    togglePause(canon());
    scene.click(keys::kAnnuler);
    EXPECT_FALSE(clockPaused(canon())) << "nothing runs after the undo";
    fire();
    run(1000);
    // No togglePause comes between the undo and this shot. Had the old pause survived, no dot
    // would appear; running freely, 1000 ms give four, twice the two of 500 ms.
    EXPECT_EQ(canon().BallIndex, 4);
}

TEST_F(FlightClock, APauseHoldsTheExplosionToo)
{
    // The explosion is started by hand with no shot in flight, so the pause must accept a running
    // Timexplo as well as TimeB.
    canon().Timexplo.Enabled = true;
    canon().ExplosionFrame = 2;
    scene.clock.sync();
    togglePause(canon());
    scene.clock.sync();
    run(5000);
    EXPECT_EQ(canon().ExplosionFrame, 2);
    // The step goes to whichever timer is held: here it moves the explosion by one frame, from 2
    // to 3.
    stepOneTick(canon());
    EXPECT_EQ(canon().ExplosionFrame, 3);
}

}  // namespace
}  // namespace pimo
