// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The random pupil for long runs: `pimo_random_pupil [first-seed] [seeds] [events-per-seed]`.
// Prints the speed, and for each failing seed its shortest failing sequence.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pupil_run.h"

int main(int argc, char* argv[])
{
    using namespace pimo::testing;
    const auto argument = [&](int index, std::uint64_t fallback) {
        return argc > index ? std::strtoull(argv[index], nullptr, 10) : fallback;
    };
    const std::uint64_t firstSeed = argument(1, 1);
    const std::uint64_t seeds = argument(2, 100);
    const std::uint64_t eventsPerSeed = argument(3, 100'000);

    std::uint64_t events = 0;
    int failures = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        SeededChoices choices(seed);
        const PupilRun run = runPupil(choices, eventsPerSeed);
        events += run.events.size();
        if (run.failure) {
            ++failures;
            std::printf("seed %llu, event %zu: %s\n%s", static_cast<unsigned long long>(seed),
                        run.failure->eventIndex, run.failure->why.c_str(),
                        describe(shrink(run.events)).c_str());
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%llu events over %llu seeds in %.1f s: %.0f events/s, %d failing seeds\n",
                static_cast<unsigned long long>(events), static_cast<unsigned long long>(seeds),
                seconds, static_cast<double>(events) / seconds, failures);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
