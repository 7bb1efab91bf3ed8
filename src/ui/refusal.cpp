// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/refusal.h"

#include <cstdio>

namespace pimo {

void reportRefusal([[maybe_unused]] std::string_view what)
{
#ifndef NDEBUG
    std::fprintf(stderr, "pimo: refused: %.*s\n", static_cast<int>(what.size()), what.data());
#endif
}

}  // namespace pimo
