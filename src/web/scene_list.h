// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "range/canon.h"

namespace pimo::web {

// What the page draws for the scene window, back to front, in layout pixels
// (800 x 600), as a JSON array of drawing steps the page's canvas follows one
// by one; with them the places that show a tool tip and the timers' states.
// The page adds no rule of its own: it draws what it is given where it is told.
[[nodiscard]] std::string sceneList(const Canon& canon);

// The file, under the page's folder, of a picture of the core.
[[nodiscard]] std::string pictureFile(Picture picture);

// Every picture file the scene may show, as a JSON array.
[[nodiscard]] std::string pictureFiles();

}  // namespace pimo::web
