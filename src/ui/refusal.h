// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace pimo {

// A request the controls refuse (an index out of range, an unknown key)
// changes nothing; what else happens is up to the refusal handler. The
// program's own does nothing visible (a debug build says so on standard
// error); the tests put in one that fails the running test, so that a
// misspelt key cannot pass unseen.
using RefusalHandler = void (*)(std::string_view what);

// Puts `handler` in place and gives back the one it replaces; none puts the
// program's own back.
RefusalHandler setRefusalHandler(RefusalHandler handler);

// Tells the handler what was refused, naming the key or the index.
void reportRefusal(std::string_view what);

}  // namespace pimo
