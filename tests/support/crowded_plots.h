// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "recorded_shots.h"
#include "ui/picture_box.h"

namespace pimo::testing {

// A shot as the dialogs set it up: a field of 1 to 25 m.s-2 in hundredths,
// a whole speed of 30 to 200 m/s and an angle of 5 to 85 degrees in steps of 5.
struct FieldShot {
    float g;
    ShotToRecord shot;
};

enum class PlotLength : std::uint8_t { Width, Height };

// For every band of the step table of `length`, the shot whose plot is the
// longest the dialogs can make within that band, so the one whose numbers
// stand closest together; bands that no shot reaches are left out.
[[nodiscard]] std::vector<FieldShot> crowdedPlots(PlotLength length);

// The numbers printed along the x axis (for the width) or the z axis (for the
// height) of a drawn plot, in the order printed.
[[nodiscard]] std::vector<PrintedText> axisNumbers(const PictureBox& graph, PlotLength length);

}  // namespace pimo::testing
