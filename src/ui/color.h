// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

namespace pimo {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(Color, Color) = default;
};

// The classic 16-colour palette; shots, swatches and curves are coloured by index.
inline constexpr std::array<Color, 16> kPalette{{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

[[nodiscard]] constexpr Color paletteColor(std::int16_t index)
{
    return kPalette.at(static_cast<std::size_t>(index));
}

namespace colors {
inline constexpr Color kBlack = kPalette[0];
inline constexpr Color kRed = kPalette[12];
inline constexpr Color kBlue = kPalette[9];
inline constexpr Color kWhite = kPalette[15];
// The desktop's window face and window background.
inline constexpr Color kButtonFace{212, 208, 200};
// The edges of a raised or sunken face, from the lit one to the darkest.
inline constexpr Color kButtonHighlight{255, 255, 255};
inline constexpr Color kButtonShadow{128, 128, 128};
inline constexpr Color kButtonDarkShadow{64, 64, 64};
inline constexpr Color kWindow{255, 255, 255};
inline constexpr Color kAppWorkspace{128, 128, 128};
}  // namespace colors

}  // namespace pimo
