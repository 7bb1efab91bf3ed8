// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/css_font.h"

#include <array>
#include <cmath>
#include <string_view>

namespace pimo::web {

namespace {

// Translates a design font into a CSS font string, and text into the characters that font should
// show. Both go by the font's name: cssFont looks up a replacement family, and shownText swaps
// Latin letters for Greek when the name is Symbol. The two belong together, since the family that
// replaces Symbol is an ordinary serif one.
struct StandIn {
    std::string_view requested;
    std::string_view family;
};
// The order matters: familyOf falls back on the first entry for a name not listed here.
constexpr std::array<StandIn, 4> kStandIns{{
    {"MS Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Comic Sans MS", "Comic Neue"},
    {"Symbol", "Liberation Serif"},
}};

// The symbol font's letters, 'A' to 'Z' and 'a' to 'z', in UTF-8.
constexpr std::array<std::string_view, 26> kGreekCapitals{
    "Α", "Β", "Χ", "Δ", "Ε", "Φ", "Γ", "Η", "Ι", "ϑ", "Κ", "Λ", "Μ",
    "Ν", "Ο", "Π", "Θ", "Ρ", "Σ", "Τ", "Υ", "ς", "Ω", "Ξ", "Ψ", "Ζ"};
constexpr std::array<std::string_view, 26> kGreekSmall{"α", "β", "χ", "δ", "ε", "φ", "γ", "η", "ι",
                                                       "ϕ", "κ", "λ", "μ", "ν", "ο", "π", "θ", "ρ",
                                                       "σ", "τ", "υ", "ϖ", "ω", "ξ", "ψ", "ζ"};

std::string_view familyOf(std::string_view requested)
{
    for (const StandIn& standIn : kStandIns) {
        if (standIn.requested == requested) {
            return standIn.family;
        }
    }
    return kStandIns.front().family;
}

}  // namespace

std::string cssFont(const Font& font)
{
    // A point is 4/3 of a pixel at the layout's 96 dots an inch.
    const long pixels = std::lround(font.size * 4.0 / 3.0);
    // CSS wants style and weight before the size: a bold italic 12 point font gives italic bold
    // 16px, then the quoted family.
    std::string css = font.italic ? "italic " : "";
    css += font.bold ? "bold " : "";
    css += std::to_string(pixels) + "px \"" + std::string(familyOf(font.name)) + "\"";
    return css;
}

std::string shownText(std::string_view text, const Font& font)
{
    if (font.name != "Symbol") {
        return std::string(text);
    }
    std::string shown;
    // Goes byte by byte; the bytes of a multi-byte UTF-8 character lie outside both letter ranges,
    // so they are copied unchanged.
    for (const char c : text) {
        if (c >= 'A' && c <= 'Z') {
            shown += kGreekCapitals.at(static_cast<std::size_t>(c - 'A'));
        } else if (c >= 'a' && c <= 'z') {
            shown += kGreekSmall.at(static_cast<std::size_t>(c - 'a'));
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace pimo::web
