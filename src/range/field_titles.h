// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace pimo {

// The Earth's field, the field at start: the gravity dialog counts in hundredths of m.s-2.
inline constexpr std::int16_t kEarthFieldHundredths = 981;
inline constexpr float kEarthField = kEarthFieldHundredths / 100.0F;  // m.s-2

struct FieldTitle {
    float g;  // m.s-2, as the state holds it
    std::string_view title;
};

// The title over the scene names the body when the field is one of the
// gravity dialog's presets.
inline constexpr std::array<FieldTitle, 4> kFieldTitles{{
    {kEarthField, "Mouvement dans le champ de pesanteur de la terre"},
    {1.62F, "Mouvement dans le champ de pesanteur de la lune"},
    {3.71F, "Mouvement dans le champ de pesanteur de Mars"},
    {24.79F, "Mouvement dans le champ de pesanteur de Jupiter"},
}};
inline constexpr std::string_view kAnyFieldTitle = "Mouvement dans un champ de pesanteur";

[[nodiscard]] constexpr std::string_view fieldTitle(float g)
{
    const auto* found = std::find_if(kFieldTitles.begin(), kFieldTitles.end(),
                                     [g](const FieldTitle& field) { return field.g == g; });
    return found == kFieldTitles.end() ? kAnyFieldTitle : found->title;
}

}  // namespace pimo
