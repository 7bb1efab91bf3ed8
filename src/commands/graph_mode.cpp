// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/graph_mode.h"

#include <cstddef>

#include "range/keys.h"

namespace pimo {

namespace {

// Every button before "Quitter", separators and the placeholder included.
constexpr std::size_t kLastButtonBeforeQuitter = 14;

void enableButtonsBeforeQuitter(Toolbar& toolbar, bool enabled)
{
    // Buttons are counted from 1, and the last index is included.
    for (std::size_t index = 1; index <= kLastButtonBeforeQuitter; ++index) {
        toolbar.button(index).Enabled = enabled;
    }
}

}  // namespace

void EnterGraphMode(Canon& canon)
{
    Toolbar& toolbar = canon.Toolbar1;
    // Everything is disabled first and the exceptions enabled after; in the other order this sweep
    // would disable again those within its range.
    enableButtonsBeforeQuitter(toolbar, false);
    toolbar.button(keys::kGraphes).Enabled = true;
    toolbar.button(keys::kQuitter).Enabled = true;
    toolbar.button(keys::kCondini).Enabled = true;
    // Value is only ever set to 1 here; with FLegende hidden it keeps what it had.
    if (canon.FLegende.Visible) {
        toolbar.button(keys::kCondini).Value = 1;
    }
}

void LeaveGraphMode(Canon& canon)
{
    Toolbar& toolbar = canon.Toolbar1;
    enableButtonsBeforeQuitter(toolbar, true);
    // The sweep above also enabled this button, so it is disabled again when there are no traces.
    if (!canon.HasTraces) {
        toolbar.button(keys::kEffacer).Enabled = false;
    }
    // Enabling leaves Value alone, so the pressed state is set again from TraceMode.
    if (canon.TraceMode) {
        toolbar.button(keys::kTrace).Value = 1;
    }
    if (canon.FLegende.Visible) {
        toolbar.button(keys::kCondini).Value = 1;
    }
}

}  // namespace pimo
