// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "desktop/files/printing.h"

namespace pimo::desktop {

// The printing plugin, loaded on the first call from where the package
// installs it beside the program, or from the program's own folder in a build
// tree. None when it cannot be loaded, which is told once on standard error.
[[nodiscard]] Printing* printing();

}  // namespace pimo::desktop
