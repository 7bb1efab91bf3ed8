// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include <QString>

#include "desktop/painting/font_stand_ins.h"
#include "ui/ports.h"

namespace pimo::desktop {

// The message box's French text: which stand-in fonts are missing, each with
// the Debian package that brings it, that texts may overflow, and the command
// that installs the packages.
[[nodiscard]] QString missingFontsText(const std::vector<MissingFont>& fonts);

// When stand-in fonts are missing, says so on standard error, a line in French
// and in English for each, and once in a message box over the frame, where a
// teacher who started the program from the menu sees it.
void tellOfMissingFonts(MessageBox& box);

}  // namespace pimo::desktop
