// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "range/parameter_designs.h"
#include "ui/check_box.h"
#include "ui/command_button.h"
#include "ui/picture_box.h"
#include "ui/ports.h"
#include "ui/scroll_bar.h"
#include "ui/typed_number.h"
#include "ui/windowless.h"

namespace pimo {

// The air part of a dialog, under a groove: the check box that lets the air
// in, and while it is checked the density's label, slider with its least and
// greatest values under its ends, and preset.
struct AirChoice {
    AirChoice(const AirDialogDesign& design, const TextMetrics& metrics);

    const AirDialogDesign* design;
    CheckBox enabled;
    Label value;
    ScrollBar slider;
    Label minimum;
    Label maximum;
    CommandButton preset;
};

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
    // What the pupil types into the value label, which then shows it rather
    // than the slider's value; the slider follows it, and goes back to where
    // it stood when the typing is taken back.
    struct Typed {
        TypedNumber number;
        std::int16_t sliderBefore;
    };
    std::optional<Typed> typed;
    CommandButton ok;
    CommandButton cancel;
    Image closeBox;
    std::vector<CommandButton> presets;  // in the order of the design's presets
    std::optional<AirChoice> air;        // where the design chooses the air
    // Among dialogs open at once, the one with the highest value stands in front.
    std::int64_t ZOrder = 0;
};

}  // namespace pimo
