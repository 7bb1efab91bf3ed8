// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace pimo {

enum class Orientation : std::uint8_t { Horizontal, Vertical };

// A scroll bar. `Change` runs when the value changes by program, arrow or
// trough click or the release of the thumb; `Scroll` while the thumb is dragged.
class ScrollBar {
public:
    ScrollBar(pimo::Orientation orientation, std::int16_t min, std::int16_t max,
              std::int16_t smallChange, std::int16_t largeChange, std::int16_t value);

    pimo::Orientation Orientation;
    std::int16_t Min;
    std::int16_t Max;
    std::int16_t SmallChange;
    std::int16_t LargeChange;
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
    bool Visible = true;

    std::function<void()> Change;
    std::function<void()> Scroll;

    [[nodiscard]] std::int16_t Value() const { return value_; }
    // Sets the value, kept within Min..Max; runs `Change` when it differs from the old one.
    void SetValue(std::int16_t value);
    // The thumb dragged to `value`: runs `Scroll` when the value differs.
    void DragThumb(std::int16_t value);
    // The thumb let go: runs `Change` when the drag moved the value.
    void ReleaseThumb();
    // The thumb is being dragged: the bar holds the pointer until it is let go.
    [[nodiscard]] bool thumbHeld() const { return valueBeforeDrag_.has_value(); }

private:
    bool moveTo(std::int16_t value);

    std::int16_t value_;
    std::optional<std::int16_t> valueBeforeDrag_;
};

}  // namespace pimo
