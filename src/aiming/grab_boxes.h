// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "range/parameter_designs.h"

namespace pimo {

// Where the cannon can be grabbed, per position: a box around the mouth of the
// barrel, in twips on the cannon picture (X to the right, Y downward).
struct GrabBox {
    float xAbove;
    float xBelow;
    float yAbove;
    float yBelow;

    // A point on the edge counts as outside.
    [[nodiscard]] constexpr bool contains(float x, float y) const
    {
        return x > xAbove && x < xBelow && y > yAbove && y < yBelow;
    }
};

inline constexpr std::array<GrabBox, kCannonPositions> kGrabBoxes{{
    {825, 915, 855, 1080}, {795, 885, 810, 1020}, {780, 885, 750, 990}, {765, 855, 705, 930},
    {750, 855, 660, 870},  {705, 840, 615, 810},  {690, 810, 570, 780}, {630, 750, 525, 720},
    {585, 720, 510, 675},  {555, 675, 480, 645},  {525, 630, 450, 600}, {465, 615, 450, 585},
    {405, 555, 450, 570},  {330, 540, 435, 555},  {255, 480, 435, 555}, {210, 420, 435, 555},
    {135, 360, 435, 555},  {60, 285, 435, 555},   {0, 210, 480, 555},
}};

}  // namespace pimo
