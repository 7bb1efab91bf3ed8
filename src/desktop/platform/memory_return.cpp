// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/platform/memory_return.h"

#include <malloc.h>

namespace pimo::desktop {

namespace {

constexpr int kReturnedBlockBytes = 128 * 1024;

}  // namespace

void returnLargeBlocksWhenFreed()
{
    // Setting the size keeps it fixed.
    mallopt(M_MMAP_THRESHOLD, kReturnedBlockBytes);
}

}  // namespace pimo::desktop
