// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "range/canon.h"

namespace pimo {

// The rules that hold between any two events, whatever the pupil did: each
// broken one is told in a line of its own. Empty when all hold.
[[nodiscard]] std::vector<std::string> brokenSceneRules(const Canon& canon);

}  // namespace pimo
