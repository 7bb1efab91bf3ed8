// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/mouse_pointer.h"

namespace pimo {

enum class ButtonStyle : std::uint8_t { Push, Separator, Placeholder };

struct Button {
    std::string Key;
    ButtonStyle Style = ButtonStyle::Push;
    std::string ToolTipText;
    std::int16_t Image = 0;  // index into the toolbar's picture list, 0 for none
    std::int16_t Value = 0;  // 1 pressed, 0 released; only the program sets it
    bool Enabled = true;
    bool Visible = true;
    float Width = 0;  // twips; a placeholder's own width, the others follow the toolbar's metrics
};

// A toolbar of buttons laid out left to right; hidden buttons take no room.
class Toolbar {
public:
    std::vector<Button> Buttons;
    float Height = 0;          // twips
    float ButtonHeight = 0;    // twips
    float PushWidth = 0;       // twips, width of a push button
    float SeparatorWidth = 0;  // twips
    PointerShape Pointer;

    // 1-based, as the buttons are counted. An index or key that names no
    // button gives a spare that nothing shows, so that a slip changes nothing.
    Button& button(std::size_t index);
    [[nodiscard]] const Button& button(std::size_t index) const;
    Button& button(std::string_view key);
    [[nodiscard]] const Button& button(std::string_view key) const;

    [[nodiscard]] float buttonWidth(const Button& button) const;
    // Left edge of button `index` (1-based), in twips from the toolbar's left edge.
    [[nodiscard]] float buttonLeft(std::size_t index) const;

private:
    Button& spare() const;

    mutable Button spare_;
};

}  // namespace pimo
