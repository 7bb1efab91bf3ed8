// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "range/canon.h"

namespace pimo {

// The rules the toolbar's button states keep at every moment: "Feu" down
// exactly while a ball flies, with the commands that do not apply then
// disabled; each latching look in step with what it shows; only "Graphes",
// "Condini" and "Quitter" enabled in graph mode; "Quitter" never disabled.
// Each broken rule comes back as a sentence; none when all hold.
[[nodiscard]] std::vector<std::string> brokenToolbarRules(const Canon& canon);

}  // namespace pimo
