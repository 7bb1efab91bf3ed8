// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace pimo::web {

// The help's text as written, its fields not yet filled in.
[[nodiscard]] std::string_view helpSource();

[[nodiscard]] std::string_view programVersion();

}  // namespace pimo::web
