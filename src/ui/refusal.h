// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace pimo {

// A request the controls refuse (an index out of range, an unknown key) does
// nothing; a debug build says so on standard error, so that the fault is seen.
void reportRefusal(std::string_view what);

}  // namespace pimo
