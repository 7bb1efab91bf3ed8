// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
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

// How far a run went into the long states.
struct PupilReach {
    std::map<std::string, std::uint64_t> refusalBoxes;  // by text
    std::int16_t mostDots = 0;                          // the highest BallIndex
    std::uint64_t fullRecords = 0;                      // events that left five shots on record
};

struct PupilRun {
    std::size_t eventCount = 0;
    std::vector<Event> events;  // when kept
    std::optional<PupilFailure> failure;
    PupilReach reach;
};

// Whether a run keeps its events, to be replayed and shrunk. A long run need
// not: the same choices give the same events again, up to a failure.
enum class Keep : std::uint8_t { Events, Nothing };

// A random pupil at the program for at most `maxEvents` events, or until the
// program ends or the choices run out; every rule is checked after every
// event, and a refusal of the controls fails the run as a broken rule does.
[[nodiscard]] PupilRun runPupil(ChoiceSource& choices, std::size_t maxEvents,
                                Habit habit = Habit::Lesson, Keep keep = Keep::Events);

// The same events again on a fresh program.
[[nodiscard]] std::optional<PupilFailure> replay(const std::vector<Event>& events);

// A shortest list of those events that still fails, found by taking out
// ever smaller pieces of it.
[[nodiscard]] std::vector<Event> shrink(std::vector<Event> events);

// The events one per line, for a report.
[[nodiscard]] std::string describe(const std::vector<Event>& events);

}  // namespace pimo::testing
