// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace pimo {

// The scene's drawing order, back to front: the teaching drawing stays over
// the shots however many dots are loaded after it, and the red vector over
// the black axes it runs along at 0° and 90°.
enum class SceneLayer : std::uint8_t {
    Landscape,  // the cannon and the target, over the landscape picture
    Shots,      // the balls and the trace dots
    Axes,       // the black axes, their barbs and names
    Arc,        // the angle's arc of dots and its alpha
    Vector,     // the red vector, its head, its name and the bar over it
};

[[nodiscard]] constexpr std::uint8_t layerOf(SceneLayer layer)
{
    return static_cast<std::uint8_t>(layer);
}

}  // namespace pimo
