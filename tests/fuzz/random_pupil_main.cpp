// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The random pupil for long runs:
//   pimo_random_pupil [--marathon] [first-seed [seeds [events-per-seed]]]
// A session is one seed. In a lesson it ends at "Quitter" or after its
// events; a marathon session never quits and runs all its events. Prints each
// failing seed with its shortest failing sequence, then the speed, how often
// each refusal box was shown, the most dots a session reached, and the
// process's peak memory.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <sys/resource.h>

#include "pupil_run.h"

namespace {

using namespace pimo::testing;

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char* argv[])
{
    int first = 1;
    Habit habit = Habit::Lesson;
    if (argc > 1 && std::string_view(argv[1]) == "--marathon") {
        habit = Habit::Marathon;
        first = 2;
    }
    const auto argument = [&](int index, std::uint64_t fallback) {
        return argc > first + index ? std::strtoull(argv[first + index], nullptr, 10) : fallback;
    };
    const std::uint64_t firstSeed = argument(0, 1);
    const std::uint64_t seeds = argument(1, 100);
    const std::uint64_t eventsPerSeed = argument(2, 100'000);

    std::uint64_t events = 0;
    int failures = 0;
    std::map<std::string, std::uint64_t> refusalBoxes;
    std::int16_t mostDots = 0;
    std::uint64_t fullRecords = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        SeededChoices choices(seed);
        const PupilRun run = runPupil(choices, eventsPerSeed, habit, Keep::Nothing);
        events += run.eventCount;
        for (const auto& [text, count] : run.reach.refusalBoxes) {
            refusalBoxes[text] += count;
        }
        mostDots = std::max(mostDots, run.reach.mostDots);
        fullRecords += run.reach.fullRecords;
        if (habit == Habit::Marathon) {
            std::printf("seed %llu: %zu events, at most %d dots\n",
                        static_cast<unsigned long long>(seed), run.eventCount, run.reach.mostDots);
        }
        if (run.failure) {
            ++failures;
            SeededChoices again(seed);
            const PupilRun kept = runPupil(again, run.failure->eventIndex + 1, habit);
            std::printf("seed %llu, event %zu: %s\n%s", static_cast<unsigned long long>(seed),
                        run.failure->eventIndex, run.failure->why.c_str(),
                        describe(shrink(kept.events)).c_str());
        }
        std::fflush(stdout);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%llu events over %llu seeds in %.1f s: %.0f events/s, %d failing seeds\n",
                static_cast<unsigned long long>(events), static_cast<unsigned long long>(seeds),
                seconds, static_cast<double>(events) / seconds, failures);
    std::printf("refusal boxes:\n");
    for (const auto& [text, count] : refusalBoxes) {
        std::printf("  %8llu  \"%s\"\n", static_cast<unsigned long long>(count), text.c_str());
    }
    std::printf("at most %d dots; %llu events with the record full; peak memory %ld kB\n", mostDots,
                static_cast<unsigned long long>(fullRecords), peakKilobytes());
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
