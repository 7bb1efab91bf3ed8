// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace pimo {

// Twips in a pixel of the layout; positions on forms, the toolbar, the legend
// and the graph frame are in twips.
inline constexpr float kTwipsPerPixel = 15;

}  // namespace pimo
