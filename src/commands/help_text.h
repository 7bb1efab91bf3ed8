// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commands/key_table.h"

namespace pimo {

// The help's text as every front-end shows it: `html`, the help as written,
// with the version, the key list, the aiming tables and the figures the core
// reckons written in place of their fields.
[[nodiscard]] std::string filledHelpText(std::string html, std::string_view version);

// The key list as the help shows it, one table whose columns line up from
// group to group: each group's title and note, then its lines striped, key
// caps on the left and what they do on the right, a command's name in bold.
[[nodiscard]] std::string keyListHtml(const std::vector<KeySection>& sections);

}  // namespace pimo
