// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "range/flight_clock.h"

namespace pimo {

namespace {

// An interval of 0 never ticks: the front-end's timers and the tests' clock both follow it.
void applyPace(Canon& canon)
{
    const int factor = canon.slowMotion ? kSlowMotionFactor : 1;
    const bool stopped = canon.flightPaused;
    canon.TimeB.Interval = stopped ? 0 : kFlightTickInterval * factor;
    canon.Timexplo.Interval = stopped ? 0 : kExplosionInterval * factor;
}

}  // namespace

bool clockRunsAShot(const Canon& canon)
{
    return canon.TimeB.Enabled || canon.Timexplo.Enabled;
}

bool clockPaused(const Canon& canon)
{
    return canon.flightPaused && clockRunsAShot(canon);
}

void togglePause(Canon& canon)
{
    if (!clockRunsAShot(canon)) {
        return;
    }
    canon.flightPaused = !canon.flightPaused;
    applyPace(canon);
}

FlightTick stepOneTick(Canon& canon)
{
    if (!clockPaused(canon)) {
        return {};
    }
    const bool exploding = canon.Timexplo.Enabled;
    FlightTick tick;
    if (canon.TimeB.Enabled) {
        tick = TimeB_Timer(canon);
    }
    if (exploding) {
        Timexplo_Timer(canon);
    }
    // The shot has ended under the step: nothing is left to pause.
    if (!clockRunsAShot(canon)) {
        canon.flightPaused = false;
        applyPace(canon);
    }
    return tick;
}

void toggleSlowMotion(Canon& canon)
{
    canon.slowMotion = !canon.slowMotion;
    applyPace(canon);
}

void startShotClock(Canon& canon)
{
    canon.flightPaused = false;
    applyPace(canon);
}

}  // namespace pimo
