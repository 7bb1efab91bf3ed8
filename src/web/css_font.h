// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "ui/font.h"

namespace pimo::web {

// The CSS font the page draws `font` in, at the layout's scale, from the free
// families served with the page in place of the design's.
[[nodiscard]] std::string cssFont(const Font& font);

// The text as it shows in `font`: the symbol font's Latin letters are Greek ones.
[[nodiscard]] std::string shownText(std::string_view text, const Font& font);

}  // namespace pimo::web
