// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/refusal.h"

#include <cstdio>

namespace pimo {

namespace {

// Keeps one handler for the whole program, starting with the quiet default below. Setting a null
// handler puts that default back, so the pointer stays callable and reportRefusal needs no check
// before its call.
void programRefusal([[maybe_unused]] std::string_view what)
{
#ifndef NDEBUG
    std::fprintf(stderr, "pimo: refused: %.*s\n", static_cast<int>(what.size()), what.data());
#endif
}

RefusalHandler current = programRefusal;

}  // namespace

RefusalHandler setRefusalHandler(RefusalHandler handler)
{
    const RefusalHandler replaced = current;
    current = handler != nullptr ? handler : programRefusal;
    return replaced;
}

void reportRefusal(std::string_view what)
{
    current(what);
}

}  // namespace pimo
