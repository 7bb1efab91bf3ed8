// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/scroll_bar.h"

#include <algorithm>

namespace pimo {

// After construction the value changes through moveTo alone, which reports whether it moved.
// SetValue then runs Change, while a drag runs Scroll and leaves Change to the release.
ScrollBar::ScrollBar(pimo::Orientation orientation, std::int16_t min, std::int16_t max,
                     std::int16_t smallChange, std::int16_t largeChange, std::int16_t value)
    : Orientation(orientation),
      Min(min),
      Max(max),
      SmallChange(smallChange),
      LargeChange(largeChange),
      value_(value)
{
}

bool ScrollBar::moveTo(std::int16_t value)
{
    // Min may exceed Max, and std::clamp needs the lower bound first: Min 10 and Max 0 still give
    // 0..10.
    const auto kept = std::clamp(value, std::min(Min, Max), std::max(Min, Max));
    if (kept == value_) {
        return false;
    }
    value_ = kept;
    return true;
}

void ScrollBar::SetValue(std::int16_t value)
{
    if (moveTo(value) && Change) {
        Change();
    }
}

void ScrollBar::DragThumb(std::int16_t value)
{
    // Kept from the first move on, so a drag from 3 to 8 and back runs no Change.
    if (!valueBeforeDrag_) {
        valueBeforeDrag_ = value_;
    }
    if (moveTo(value) && Scroll) {
        Scroll();
    }
}

void ScrollBar::ReleaseThumb()
{
    const bool moved = valueBeforeDrag_ && *valueBeforeDrag_ != value_;
    valueBeforeDrag_.reset();
    if (moved && Change) {
        Change();
    }
}

}  // namespace pimo
