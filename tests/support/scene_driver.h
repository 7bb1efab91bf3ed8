// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

#include "aiming/angle.h"
#include "commands/toolbar_rules.h"
#include "fake_ports.h"
#include "manual_clock.h"
#include "range/keys.h"
#include "range/toolbar_click.h"

namespace pimo::testing {

// A loaded scene driven as the pupil drives it, through the toolbar's
// dispatcher, the cannon's angle and the timers' ticks, with the toolbar's
// rules (or, for a test that asks, all the scene's rules) checked after every event.
class SceneDriver {
public:
    SceneDriver() : clock(program.start()) {}

    Canon& canon() { return program.canon(); }
    Button& button(std::string_view key) { return canon().Toolbar1.button(key); }

    void click(std::string_view key)
    {
        Toolbar1_ButtonClick(canon(), button(key));
        clock.sync();
        expectRules("after \"" + std::string(key) + '"');
    }

    // The cannon turned to 5 x `index` degrees, as a drag or the angle dialog turns it.
    void aim(std::int16_t index)
    {
        canon().AngleIndex = index;
        ApplyAngle(canon());
        expectRules("after turning the cannon");
    }

    // Lets the flight run tick by tick until the ball has left the scene.
    void land()
    {
        // The longest flight, in the weakest field, lasts some 4000 ticks of 250 ms.
        constexpr std::int64_t kLongestFlight = 1'200'000;
        const bool landed = clock.advanceUntil(
            [this] {
                expectRules("in flight");
                return !canon().TimeB.Enabled;
            },
            kLongestFlight);
        EXPECT_TRUE(landed) << "the flight never ended";
    }

    // One flight tick, as the flight timer gives it.
    void tick()
    {
        clock.advance(canon().TimeB.Interval);
        expectRules("after a flight tick");
    }

    // Sets the shot's conditions, fires it and lets it land.
    void fireAndLand(double speed, std::int16_t angleIndex, double mass = 1.0)
    {
        canon().launch.Vo = speed;
        aim(angleIndex);
        canon().launch.mb = mass;
        click(keys::kFeu);
        land();
    }

    // "Trace" switched on, then traced shots at the given speeds, at 45 degrees
    // with the current mass.
    void traceShots(std::initializer_list<double> speeds)
    {
        if (!canon().TraceMode) {
            click(keys::kTrace);
        }
        for (const double speed : speeds) {
            fireAndLand(speed, 9, canon().launch.mb);
        }
    }

    void expectRules(const std::string& moment)
    {
        for (const std::string& rule : rules(canon())) {
            ADD_FAILURE() << rule << ", " << moment;
        }
    }

    FakeProgram program;
    ManualClock clock;
    std::vector<std::string> (*rules)(const Canon&) = brokenToolbarRules;
};

}  // namespace pimo::testing
