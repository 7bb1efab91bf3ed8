// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/clock_commands.h"

#include "range/flight_clock.h"
#include "results/legend.h"

namespace pimo {

// Carries out the commands of the flight's clock and answers, for a menu, which of them can act
// and which are on. The paused state serves twice: it ticks Pause and it enables Step. Running a
// command does not ask clockCommandEnabled first.
void runClockCommand(Canon& canon, ClockCommand command)
{
    switch (command) {
        case ClockCommand::Pause:
            togglePause(canon);
            break;
        case ClockCommand::Step:
            // stepOneTick runs first, and its result is what followFlightTick works from.
            followFlightTick(canon, stepOneTick(canon));
            break;
        case ClockCommand::SlowMotion:
            toggleSlowMotion(canon);
            break;
    }
}

bool clockCommandEnabled(const Canon& canon, ClockCommand command)
{
    switch (command) {
        case ClockCommand::Pause:
            return clockRunsAShot(canon);
        case ClockCommand::Step:
            return clockPaused(canon);
        case ClockCommand::SlowMotion:
            return true;
    }
    // Reached only by a value that is none of the enumerators.
    return false;
}

bool clockCommandChecked(const Canon& canon, ClockCommand command)
{
    switch (command) {
        case ClockCommand::Pause:
            return clockPaused(canon);
        case ClockCommand::Step:
            return false;
        case ClockCommand::SlowMotion:
            return canon.slowMotion;
    }
    return false;
}

}  // namespace pimo
