// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <bit>
#include <string>
#include <string_view>
#include <type_traits>

#include "ui/picture_box.h"

namespace pimo::desktop {

// What a widget shows, written down value by value: two equal records paint
// the same, so a widget repaints only when its record changes.
class PaintRecord {
public:
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    void add(T value)
    {
        const auto bytes = std::bit_cast<std::array<char, sizeof(T)>>(value);
        bytes_.append(bytes.data(), bytes.size());
    }
    void add(std::string_view text);
    void add(Color color);
    void add(Picture picture);
    void add(const Font& font);
    // The box's own painting: its colour, picture, user scale and kept drawing's revision.
    void add(const PictureBox& box);
    void add(const Child& item);

    // Starts a new record, keeping the room of the old one.
    void clear() { bytes_.clear(); }

    friend bool operator==(const PaintRecord&, const PaintRecord&) = default;

private:
    void addControl(const Shape& shape);
    void addControl(const Line& line);
    void addControl(const Label& label);
    void addControl(const Image& image);

    std::string bytes_;
};

}  // namespace pimo::desktop
