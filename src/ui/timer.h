// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace pimo {

// A timer control. Something outside the core calls its tick handler every
// `Interval` milliseconds while it is enabled; enabling it starts the count.
// An interval of 0 never ticks.
struct Timer {
    int Interval = 0;  // ms
    bool Enabled = false;

    [[nodiscard]] bool running() const { return Enabled && Interval > 0; }
};

}  // namespace pimo
