// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "range/canon.h"

namespace pimo {

// Key "Graphes": opens the graph window over the scene, or closes it and
// brings the scene's toolbar and parameter panels back. An open dialog stays open.
void switchGraphWindow(Canon& canon);

}  // namespace pimo
