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
// Enough for the marathon pupil to fill the record again and again.
constexpr std::size_t kMarathonEvents = 150'000;

void expectNoFailure(const PupilRun& run, std::uint64_t seed)
{
    if (run.failure) {
        const std::vector<Event> shortest = shrink(run.events);
        FAIL() << "seed " << seed << ", event " << run.failure->eventIndex << ": "
               << run.failure->why << "\nshortest failing sequence:\n"
               << describe(shortest);
    }
}

class RandomPupil : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomPupil, KeepsEveryRuleOfTheScene)
{
    SeededChoices choices(GetParam());
    expectNoFailure(runPupil(choices, kEventsPerSeed), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPupil, ::testing::Range<std::uint64_t>(1, 13));

TEST(MarathonPupil, PlaysToTheEndAndFillsTheRecordUnderEveryRule)
{
    SeededChoices choices(1);
    const PupilRun run = runPupil(choices, kMarathonEvents, Habit::Marathon);
    expectNoFailure(run, 1);
    EXPECT_EQ(run.eventCount, kMarathonEvents) << "a marathon never quits";
    EXPECT_GT(run.reach.fullRecords, 0U);
}

}  // namespace
}  // namespace pimo::testing
