// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "manual_clock.h"

namespace pimo::testing {

// Runs an application's timers in simulated time. `due_` holds the moment of the next tick for
// each entry of timerBindings, empty while that timer is not running. sync brings it up to date,
// nextDue picks the earliest, and runTick moves the clock there, calls the handler and syncs
// again.
ManualClock::ManualClock(Application& app) : app_(&app)
{
    sync();
}

void ManualClock::sync()
{
    const auto& bindings = timerBindings();
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const Timer& timer = app_->canon.*(bindings[i].timer);
        if (!timer.running() || app_->Ended) {
            due_[i].reset();
        } else if (!due_[i]) {
            // A timer already waiting keeps its moment, so a new Interval does not shift a tick
            // already booked.
            due_[i] = now_ + timer.Interval;
        }
    }
}

std::optional<std::size_t> ManualClock::nextDue(std::int64_t until) const
{
    std::optional<std::size_t> next;
    for (std::size_t i = 0; i < due_.size(); ++i) {
        // When two ticks fall due together, the earlier binding goes first.
        if (due_[i] && *due_[i] <= until && (!next || *due_[i] < *due_[*next])) {
            next = i;
        }
    }
    return next;
}

void ManualClock::runTick(std::size_t binding)
{
    now_ = *due_[binding];
    // The next tick is booked before the handler runs: due at 1000 with an interval of 250, it
    // becomes 1250. If the handler stops the timer, sync clears that again.
    const TimerBinding& timer = timerBindings()[binding];
    *due_[binding] += (app_->canon.*(timer.timer)).Interval;
    timer.tick(*app_);
    sync();
}

void ManualClock::advance(std::int64_t milliseconds)
{
    const std::int64_t end = now_ + milliseconds;
    while (const auto next = nextDue(end)) {
        if (app_->Ended) {
            break;
        }
        runTick(*next);
    }
    now_ = end;
}

}  // namespace pimo::testing
