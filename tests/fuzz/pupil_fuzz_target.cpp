// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer's entry: the input bytes make the pupil's choices; a broken rule,
// or a refusal of the controls, aborts.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "pupil_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    pimo::testing::ByteChoices choices(std::span(data, size));
    const auto run = pimo::testing::runPupil(choices, 4096);
    if (run.failure) {
        std::fprintf(stderr, "event %zu: %s\n%s", run.failure->eventIndex, run.failure->why.c_str(),
                     pimo::testing::describe(run.events).c_str());
        std::abort();
    }
    return 0;
}
