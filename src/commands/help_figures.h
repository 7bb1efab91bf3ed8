// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pimo {

// Where the target's centre stands seen from the muzzle, in the overlay's
// axes, at one position of the cannon: the muzzle moves as the cannon turns.
struct TargetSighting {
    int degrees;
    long distance;  // m along x, to the nearest metre
    long below;     // m under the muzzle, to the nearest metre
};

// For the 19 positions of the cannon, 0° to 90°, reckoned from the layout:
// the muzzle table and the bullseye on the target's gate.
[[nodiscard]] std::array<TargetSighting, 19> targetSightings();

// A figure the help's text names by its field, "{{name}}", written as the
// French text writes numbers.
struct HelpFigure {
    std::string_view field;
    std::string text;
};

// The figures of the help's aiming section, on the Earth: the speed that hits
// the target at 45°, from the equation of the trajectory, and the first
// shot's landing at the bottom of the scene, where the range formula of a
// landing at the launch height says 0 m.
[[nodiscard]] std::vector<HelpFigure> helpFigures();

}  // namespace pimo
