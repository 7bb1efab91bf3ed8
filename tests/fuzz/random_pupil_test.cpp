// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdint>
#include <gtest/gtest.h>

#include "pupil_run.h"

namespace pimo::testing {
namespace {

// A fixed handful of classroom sessions, long enough for many shots, undos,
// drags and dialogs each; the long runs use the same harness from the command line.
constexpr std::size_t kEventsPerSeed = 20'000;

class RandomPupil : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomPupil, KeepsEveryRuleOfTheScene)
{
    SeededChoices choices(GetParam());
    const PupilRun run = runPupil(choices, kEventsPerSeed);
    if (run.failure) {
        const std::vector<PupilEvent> shortest = shrink(run.events);
        FAIL() << "seed " << GetParam() << ", event " << run.failure->eventIndex << ": "
               << run.failure->why << "\nshortest failing sequence:\n"
               << describe(shortest);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPupil, ::testing::Range<std::uint64_t>(1, 13));

}  // namespace
}  // namespace pimo::testing
