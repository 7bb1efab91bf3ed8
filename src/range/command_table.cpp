// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "range/command_table.h"

#include <string>

#include "ui/refusal.h"

namespace pimo {

// Fills and searches a fixed table of toolbar commands by key; installing replaces an entry's
// command and never adds an entry, so an unknown key leaves the table as it was.
void CommandTable::install(std::string_view key, Command command)
{
    for (Entry& entry : entries_) {
        if (entry.key == key) {
            entry.command = command;
            return;
        }
    }
    reportRefusal("the toolbar dispatches no command with the key \"" + std::string(key) + '"');
}

Command CommandTable::find(std::string_view key) const
{
    for (const Entry& entry : entries_) {
        if (entry.key == key) {
            // A command the start did not install is a fault of the wiring, never a silent no-op.
            if (entry.command == nullptr) {
                reportRefusal("no command was installed for the key \"" + std::string(key) + '"');
            }
            return entry.command;
        }
    }
    return nullptr;
}

}  // namespace pimo
