// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "range/parameter_designs.h"
#include "ui/command_button.h"
#include "ui/picture_box.h"
#include "ui/ports.h"
#include "ui/scroll_bar.h"
#include "ui/windowless.h"

namespace pimo {

// A dialog of the scene window: a borderless picture panel with a slider, the
// value label after the caption painted in its picture, the slider's least
// and greatest values under its two ends, "OK", "Annuler", a close box lying
// over the one painted in the picture, and the buttons of its presets, if it
// has any.
struct ParameterDialog {
    ParameterDialog(const ParameterDialogDesign& design, const TextMetrics& metrics);

    const ParameterDialogDesign* design;
    PictureBox box;
    ScrollBar slider;
    Label value;
    Label minimum;
    Label maximum;
    // The value label holds what the pupil types rather than the slider's value.
    bool typing = false;
    CommandButton ok;
    CommandButton cancel;
    Image closeBox;
    std::vector<CommandButton> presets;  // in the order of the design's presets
    // Among dialogs open at once, the one with the highest value stands in front.
    std::int64_t ZOrder = 0;
};

}  // namespace pimo
