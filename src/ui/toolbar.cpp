// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/toolbar.h"

#include <algorithm>
#include <string>
#include <utility>

#include "ui/refusal.h"

namespace pimo {

// Finds buttons by 1-based index or by key and adds up widths to place them. Both kinds of lookup
// report a miss and hand out the one spare, reset each time to hidden and disabled, so writing to
// it leaves the real buttons as they were.
Button& Toolbar::spare() const
{
    spare_ = Button{};
    spare_.Visible = false;
    spare_.Enabled = false;
    return spare_;
}

Button& Toolbar::button(std::size_t index)
{
    return const_cast<Button&>(std::as_const(*this).button(index));
}

const Button& Toolbar::button(std::size_t index) const
{
    // Index 0 is refused before index - 1 can wrap round.
    if (index < 1 || index > Buttons.size()) {
        reportRefusal("no toolbar button at index " + std::to_string(index));
        return spare();
    }
    return Buttons[index - 1];
}

Button& Toolbar::button(std::string_view key)
{
    return const_cast<Button&>(std::as_const(*this).button(key));
}

const Button& Toolbar::button(std::string_view key) const
{
    const auto found = std::find_if(Buttons.begin(), Buttons.end(), [key](const Button& candidate) {
        return candidate.Key == key;
    });
    // Separators and the like may have no key, so an empty one is refused rather than matched to
    // the first of them.
    if (key.empty() || found == Buttons.end()) {
        reportRefusal("no toolbar button with the key \"" + std::string(key) + '"');
        return spare();
    }
    return *found;
}

float Toolbar::buttonWidth(const Button& candidate) const
{
    switch (candidate.Style) {
        case ButtonStyle::Push:
            return PushWidth;
        case ButtonStyle::Separator:
            return SeparatorWidth;
        case ButtonStyle::Placeholder:
            return candidate.Width;
    }
    return 0;
}

float Toolbar::buttonLeft(std::size_t index) const
{
    float left = 0;
    // Stops before `index` itself, so button 1 stands at 0 and a hidden button still gets a
    // position.
    for (std::size_t i = 1; i < index; ++i) {
        const Button& before = button(i);
        if (before.Visible) {
            left += buttonWidth(before);
        }
    }
    return left;
}

}  // namespace pimo
