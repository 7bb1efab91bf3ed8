// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "range/canon.h"
#include "ui/toolbar.h"

namespace pimo {

// Every toolbar command arrives here: the clicked button's key picks the
// command; separators and the placeholder have none.
void Toolbar1_ButtonClick(Canon& canon, const Button& button);

}  // namespace pimo
