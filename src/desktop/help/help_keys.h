// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include <QString>

#include "commands/key_table.h"

namespace pimo::desktop {

// The key list as the help shows it, one table whose columns line up from
// group to group: each group's title and note, then its lines striped, key
// caps on the left and what they do on the right, a command's name in bold.
[[nodiscard]] QString keyListHtml(const std::vector<KeySection>& sections);

}  // namespace pimo::desktop
