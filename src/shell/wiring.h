// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "range/canon.h"

namespace pimo {

// Gives the scene window the commands and procedures of every subsystem that
// the firing range reaches without including them.
void installHandlers(Canon& canon);

}  // namespace pimo
