// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "shell/application.h"

namespace pimo::testing {

// Drives the program's timers on simulated milliseconds, the way the
// front-end's timers do on real ones: a timer counts from the moment it is
// seen enabled, and each tick is followed by a fresh look at every timer.
class ManualClock {
public:
    explicit ManualClock(Application& app);

    // Looks at the timers again, after an event handler ran outside the clock.
    void sync();
    // Lets `milliseconds` pass, running every tick that falls due.
    void advance(std::int64_t milliseconds);
    // Runs ticks until `condition` holds, at most `limit` milliseconds; false if it never did.
    template <class Condition>
    bool advanceUntil(Condition condition, std::int64_t limit = 600'000);

    [[nodiscard]] std::int64_t now() const { return now_; }

private:
    std::optional<std::size_t> nextDue(std::int64_t until) const;
    void runTick(std::size_t binding);

    Application* app_;
    std::int64_t now_ = 0;
    std::array<std::optional<std::int64_t>, kTimerCount> due_{};
};

template <class Condition>
bool ManualClock::advanceUntil(Condition condition, std::int64_t limit)
{
    const std::int64_t end = now_ + limit;
    while (!condition()) {
        const auto next = nextDue(end);
        if (!next || app_->Ended) {
            return false;
        }
        runTick(*next);
    }
    return true;
}

}  // namespace pimo::testing
