// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace pimo {

inline constexpr float kEarthField = 9.81F;  // m.s-2, the field at start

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
