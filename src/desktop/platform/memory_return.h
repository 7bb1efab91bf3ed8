// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace pimo::desktop {

// Makes blocks above 128 KiB, such as a plot's image or a picture drawn at 4K,
// go back to the system as soon as they are freed. By default, freeing such a
// block raises that size, and the next blocks up to it stay with the program
// once freed, so that closing the graph window would give nothing back.
// Called first thing in main.
void returnLargeBlocksWhenFreed();

}  // namespace pimo::desktop
