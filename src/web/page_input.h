// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "shell/event.h"
#include "web/box_geometry.h"

namespace pimo::web {

// Turns the page's pointer, in layout pixels, into the core's events: it
// finds the control under the pointer as the desktop's widgets do, and keeps
// the one a press reached until the release.
class PointerInput {
public:
    // Press, move or release at `point`; the events for `deliver`, in order.
    // A finger's press within `reach` layout pixels of a grab zone (the
    // cannon's muzzle, the vector's tip) lands in it, since a fingertip covers
    // more than those zones.
    [[nodiscard]] std::vector<Event> translate(const Canon& canon, PointerAction action,
                                               PixelPoint point, double reach = 0);

private:
    enum class Held : std::uint8_t { Nothing, Scene, ToolbarButton, Slider, LegendSlider, Other };

    [[nodiscard]] std::vector<Event> press(const Canon& canon, PixelPoint point, double reach);

    Held held_ = Held::Nothing;
    std::size_t index_ = 0;  // the button, or the dialog of the slider held
    bool air_ = false;       // the slider held is the dialog's air slider
};

// The key of the page's KeyboardEvent.key, if the program answers it.
[[nodiscard]] std::optional<Key> keyOf(std::string_view name);

}  // namespace pimo::web
