// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "range/canon.h"

namespace pimo {

// The commands of the flight's clock, from the keyboard or the scene's context menu.
enum class ClockCommand : std::uint8_t {
    Pause,       // "Pause": the flight stopped, or going again from the same instant
    Step,        // "Pas suivant": one tick while paused
    SlowMotion,  // the flight at a quarter of its pace, or at its own again
};

void runClockCommand(Canon& canon, ClockCommand command);

// Whether a command can act now, and whether it is on, as the menu has them.
[[nodiscard]] bool clockCommandEnabled(const Canon& canon, ClockCommand command);
[[nodiscard]] bool clockCommandChecked(const Canon& canon, ClockCommand command);

}  // namespace pimo
