// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conditions/dialog_value.h"

#include <utility>

#include "ui/number_text.h"
#include "ui/units.h"

namespace pimo {

// Turns slider positions into text for a dialog's value label and for the limits under its slider,
// dividing by the design's `stepsPerUnit`. Slider values and typed text both reach the label
// through `showDialogValue`, so its size is refitted with each caption.
std::string positionText(const ParameterDialog& dialog, std::int16_t position,
                         std::string_view separator)
{
    // A whole count of hundredths is written with at most two decimals: 981 / 100
    // as 9.81, the nearest double to it.
    const double value =
        static_cast<double>(position) / static_cast<double>(dialog.design->stepsPerUnit);
    return numberText(value, separator);
}

void showDialogValue(const Canon& canon, ParameterDialog& dialog, std::string text)
{
    dialog.value.Caption = std::move(text);
    // Must follow the caption, which it measures; `showTyped` widens the label only after this
    // call.
    autoSize(dialog.value, canon.ports.textMetrics, kTwipsPerPixel);
}

void showSliderValue(const Canon& canon, ParameterDialog& dialog)
{
    // Ends typing: a caller that still needs the typed number or `sliderBefore` copies it before
    // calling.
    dialog.typed.reset();
    dialog.value.ForeColor = colors::kBlack;
    showDialogValue(
        canon, dialog,
        positionText(dialog, dialog.slider.Value(), canon.ports.locale.DecimalSeparator()));
}

void placeSliderLimits(const Canon& canon, const ScrollBar& slider, Label& minimum, Label& maximum,
                       std::string lowest, std::string highest)
{
    minimum.Caption = std::move(lowest);
    maximum.Caption = std::move(highest);
    for (Label* limit : {&minimum, &maximum}) {
        autoSize(*limit, canon.ports.textMetrics, kTwipsPerPixel);
    }
    minimum.Left = slider.Left;
    maximum.Alignment = Alignment::Right;
    // Needs the width fitted above: a slider at 100, 2000 wide, puts a 300-wide label at 1800, so
    // both end at 2100.
    maximum.Left = slider.Left + slider.Width - maximum.Width;
}

void writeSliderLimits(const Canon& canon, ParameterDialog& dialog)
{
    const std::string separator = canon.ports.locale.DecimalSeparator();
    const ScrollBar& slider = dialog.slider;
    placeSliderLimits(canon, slider, dialog.minimum, dialog.maximum,
                      positionText(dialog, slider.Min, separator),
                      positionText(dialog, slider.Max, separator));
}

}  // namespace pimo
