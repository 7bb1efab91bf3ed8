// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "commands/key_table.h"

namespace pimo::manual {

// The line of the manual page's source that the key list takes the place of.
inline constexpr std::string_view kKeyListMarker =
    R"(.\" The key list, from the program's key table)";

// The strings that print a unit's exponent on every device: the superscript
// characters on a UTF-8 terminal, raised and smaller in PostScript, after a
// caret in ASCII. Written after the page's .TH line; \*[pimo-e-2] prints the
// exponent of m.s⁻², and the key list uses them for its units.
[[nodiscard]] std::string exponentStrings();

// The key list as a manual page lists keys, in troff: a subsection for each
// group with its note, then a tagged paragraph for each line, its keys in bold.
void writeKeyList(std::ostream& out, const std::vector<KeySection>& sections);

}  // namespace pimo::manual
