// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "classroom.h"

namespace pimo::testing {

// What went wrong in a run: at which event, and why.
struct PupilFailure {
    std::size_t eventIndex = 0;
    std::string why;
};

struct PupilRun {
    std::vector<PupilEvent> events;
    std::optional<PupilFailure> failure;
};

// A random pupil at the program for at most `maxEvents` events, or until the
// program ends or the choices run out; every rule is checked after every event.
[[nodiscard]] PupilRun runPupil(ChoiceSource& choices, std::size_t maxEvents);

// The same events again on a fresh program.
[[nodiscard]] std::optional<PupilFailure> replay(const std::vector<PupilEvent>& events);

// A shortest list of those events that still fails, found by taking out
// ever smaller pieces of it.
[[nodiscard]] std::vector<PupilEvent> shrink(std::vector<PupilEvent> events);

// The events one per line, for a report.
[[nodiscard]] std::string describe(const std::vector<PupilEvent>& events);

}  // namespace pimo::testing
