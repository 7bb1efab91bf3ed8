// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/status_bar.h"
#include "ui/toolbar.h"

namespace pimo {

// The toolbar's fifteen buttons in their order, with keys and tool tips, sized
// for their 32 x 32 pictures.
[[nodiscard]] Toolbar makeToolbar();

// The status bar's six panels: the help notice, then the five parameters.
[[nodiscard]] StatusBar makeStatusBar(const TextMetrics& metrics);

}  // namespace pimo
