// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "range/canon.h"

namespace pimo {

// Where the help window stands, in twips: across the scene, between the
// toolbar and the status bar, a little way from each.
struct HelpPlace {
    double left;
    double top;
    double width;
    double height;
};
[[nodiscard]] HelpPlace helpPlace(const Canon& canon);

// F1 and a click on the help panel: the help shows over the scene, or goes.
void toggleHelp(Canon& canon);

// Échap and the help's close buttons.
void closeHelp(Canon& canon);

}  // namespace pimo
