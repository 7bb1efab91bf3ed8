// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

#include "range/keys.h"

namespace pimo {

struct Canon;
using Command = void (*)(Canon&);

// The toolbar's commands in the order the dispatcher compares their keys. The
// subsystems above the firing range install theirs at start, so that the
// dispatcher reaches them without including them.
class CommandTable {
public:
    // Sets the command of `key`; a key outside the table is refused.
    void install(std::string_view key, Command command);
    // The command of the first key equal to `key`, or none; a key of the table
    // whose command was not installed is refused.
    [[nodiscard]] Command find(std::string_view key) const;

private:
    struct Entry {
        std::string_view key;
        Command command;
    };
    std::array<Entry, 8> entries_{{
        {keys::kFeu, nullptr},
        {keys::kAxes, nullptr},
        {keys::kTrace, nullptr},
        {keys::kAnnuler, nullptr},
        {keys::kEffacer, nullptr},
        {keys::kGraphes, nullptr},
        {keys::kCondini, nullptr},
        {keys::kQuitter, nullptr},
    }};
};

// What the firing range reaches above it, installed at start.
struct Handlers {
    CommandTable toolbar;
};

}  // namespace pimo
