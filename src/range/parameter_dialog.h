// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "range/keys.h"
#include "ui/command_button.h"
#include "ui/picture_box.h"
#include "ui/ports.h"
#include "ui/scroll_bar.h"
#include "ui/windowless.h"

namespace pimo {

// A button that puts the slider at a value of its own.
struct DialogPreset {
    std::string_view caption;
    std::int16_t value;  // slider position
};

// The gravity fields of the Earth, the Moon, Mars and Jupiter, in hundredths of m.s-2.
inline constexpr std::array<DialogPreset, 4> kGravityPresets{{
    {"Terre", 981},
    {"Lune", 162},
    {"Mars", 371},
    {"Jupiter", 2479},
}};

// How one parameter dialog is laid out, in twips inside it. The dialogs differ
// only in these values; whatever they do is keyed by the panel that opens them.
struct ParameterDialogDesign {
    std::string_view panelKey;
    std::int16_t picture;  // among the dialog pictures; the dialog takes its size
    std::int16_t min, max, smallChange, largeChange, value;
    // Slider positions to one unit of the label: the gravity slider runs in hundredths.
    std::int16_t stepsPerUnit;
    float sliderLeft;
    bool labelFollowsThumb;  // the slider has a Scroll handler
    float valueLeft, valueTop;
    float okTop;  // "Annuler" stands below "OK"
    float closeBoxTop;
    std::span<const DialogPreset> presets;  // a row of buttons under the slider
};

// In the order dialogVo, dialogalpha, Dialogdt, Dialogmb, dialogg.
inline constexpr std::array<ParameterDialogDesign, 5> kParameterDialogDesigns{{
    {keys::kVitini, 1, 30, 200, 5, 10, 30, 1, 255, true, 2400, 1260, 510, 45, {}},
    {keys::kAngini, 2, 0, 90, 5, 5, 0, 1, 240, true, 2085, 1260, 480, 60, {}},
    {keys::kDt, 4, 100, 2000, 50, 50, 100, 1, 255, false, 2130, 1200, 510, 45, {}},
    {keys::kMasseb, 3, 500, 5000, 50, 100, 1000, 1, 255, false, 2130, 1200, 510, 45, {}},
    {keys::kPesanteur, 5, 100, 2500, 1, 10, 981, 100, 255, true, 2400, 1260, 510, 45,
     kGravityPresets},
}};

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
