// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace pimo {

// The picture collections the program shows; pictures are numbered from 1 within each.
enum class PictureSet : std::uint8_t {
    None,
    Canons,      // 19 cannon positions, 0 to 90 degrees
    Mediacanon,  // 1 landscape, 2 target, 3..6 explosion frames
    ToolbarIma,  // 9 toolbar button pictures
    Pointeur,    // 3 hand pointers
    Dialogs,     // 1 speed, 2 angle, 3 mass, 4 time step, 5 gravity
    PanelNames,  // 1 speed, 2 angle, 3 gravity, 4 mass, 5 time step
    AxisNames,   // 1 "x (m)", 2 "z (m)"
};

struct Picture {
    PictureSet set = PictureSet::None;
    std::int16_t index = 0;

    [[nodiscard]] constexpr bool empty() const { return set == PictureSet::None; }
    friend constexpr bool operator==(Picture, Picture) = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

// The landscape, and so the scene: one of its pixels is a scene unit and a metre.
inline constexpr PixelSize kLandscapeSize{750, 425};

// Size of a picture in pixels, as drawn at scale 1.
[[nodiscard]] PixelSize pictureSize(Picture picture);

// How many pictures a collection holds.
[[nodiscard]] int pictureCount(PictureSet set);

}  // namespace pimo
