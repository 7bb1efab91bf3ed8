// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/views/timer_driver.h"

#include "desktop/views/session.h"

namespace pimo::desktop {

// Turns the core's timers into Qt timeouts: sync copies each core timer's state to the QTimer at
// the same place in timerBindings(), and each timeout passes through tick to the session, which
// must outlive the driver.
TimerDriver::TimerDriver(Session& session) : session_(&session)
{
    for (std::size_t binding = 0; binding < timers_.size(); ++binding) {
        timers_[binding].setTimerType(Qt::PreciseTimer);
        connect(&timers_[binding], &QTimer::timeout, this, [this, binding] { tick(binding); });
    }
}

void TimerDriver::sync(const Canon& canon)
{
    const auto& bindings = timerBindings();
    for (std::size_t binding = 0; binding < timers_.size(); ++binding) {
        const Timer& core = canon.*(bindings[binding].timer);
        QTimer& timer = timers_[binding];
        // Starting an active QTimer begins its countdown again, so one already running at the
        // right interval is left alone.
        if (!core.running()) {
            timer.stop();
        } else if (!timer.isActive() || timer.interval() != core.Interval) {
            timer.start(core.Interval);
        }
    }
}

void TimerDriver::stopAll()
{
    for (QTimer& timer : timers_) {
        timer.stop();
    }
}

void TimerDriver::tick(std::size_t binding)
{
    session_->deliver(TimerTick{binding});
}

}  // namespace pimo::desktop
