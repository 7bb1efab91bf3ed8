// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's test programs: every refusal of the controls fails its test.

#include <gtest/gtest.h>

#include "refusals.h"

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    pimo::testing::failTestsOnRefusal();
    return RUN_ALL_TESTS();
}
