#include "ui/toolbar.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace pimo {

Button& Toolbar::button(std::string_view key)
{
    return const_cast<Button&>(std::as_const(*this).button(key));
}

const Button& Toolbar::button(std::string_view key) const
{
    const auto found = std::find_if(Buttons.begin(), Buttons.end(), [key](const Button& candidate) {
        return candidate.Key == key;
    });
    if (found == Buttons.end()) {
        throw std::out_of_range("no toolbar button with this key");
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
    for (std::size_t i = 1; i < index; ++i) {
        const Button& before = button(i);
        if (before.Visible) {
            left += buttonWidth(before);
        }
    }
    return left;
}

}  // namespace pimo
