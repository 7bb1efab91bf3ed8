// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "range/canon.h"

namespace pimo {

// The scene window's load event: pictures, scale, layout from the screen size,
// firing tables and every start value.
void Form_Load(Canon& canon);

// Gives the title `caption`, sized to it and centred over the scene picture,
// 700 twips above it.
void placeTitle(Canon& canon, std::string_view caption);

// Refits status panel 1 so that the six panels end 50 twips short of the right
// edge of the scene picture; called after every write of a panel text.
void FitStatusPanel(Canon& canon);

}  // namespace pimo
