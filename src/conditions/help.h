// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "range/canon.h"

namespace pimo {

// F1 and a click on the help panel: the help shows over the scene, or goes.
void toggleHelp(Canon& canon);

// Échap and the help's close buttons.
void closeHelp(Canon& canon);

}  // namespace pimo
