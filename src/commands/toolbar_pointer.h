// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/toolbar.h"

namespace pimo {

// Mouse travel over the toolbar, disabled buttons included: the pointing hand.
void Toolbar1_MouseMove(Toolbar& toolbar);

}  // namespace pimo
