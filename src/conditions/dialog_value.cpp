// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conditions/dialog_value.h"

#include <utility>

#include "ui/number_text.h"
#include "ui/units.h"

namespace pimo {

// Both operands become doubles before the division; between integers, 981 / 100 would give 9.
std::string positionText(const ParameterDialog& dialog, std::int16_t position,
                         std::string_view separator)
{
    // A whole count of hundredths is written with at most two decimals: 981 / 100
    // as 9.81, the nearest double to it.
    const double value =
        static_cast<double>(position) / static_cast<double>(dialog.design->stepsPerUnit);
    return numberText(value, separator);
}

// The text goes in first, because the label is then sized to it.
void showDialogValue(const Canon& canon, ParameterDialog& dialog, std::string text)
{
    dialog.value.Caption = std::move(text);
    autoSize(dialog.value, canon.ports.textMetrics, kTwipsPerPixel);
}

// Also runs as the slider's handler, so any move of the slider ends typing and clears the red of a
// refused value.
void showSliderValue(const Canon& canon, ParameterDialog& dialog)
{
    dialog.typing = false;
    dialog.value.ForeColor = colors::kBlack;
    showDialogValue(
        canon, dialog,
        positionText(dialog, dialog.slider.Value(), canon.ports.locale.DecimalSeparator()));
}

void writeSliderLimits(const Canon& canon, ParameterDialog& dialog)
{
    const std::string separator = canon.ports.locale.DecimalSeparator();
    const ScrollBar& slider = dialog.slider;
    dialog.minimum.Caption = positionText(dialog, slider.Min, separator);
    dialog.maximum.Caption = positionText(dialog, slider.Max, separator);
    for (Label* limit : {&dialog.minimum, &dialog.maximum}) {
        autoSize(*limit, canon.ports.textMetrics, kTwipsPerPixel);
    }
    // Both labels have their final width by now, which the right one's place depends on: a slider
    // at 100, 2000 wide, with a label 300 wide puts it at 1800, so both end at 2100.
    dialog.minimum.Left = slider.Left;
    dialog.maximum.Alignment = Alignment::Right;
    dialog.maximum.Left = slider.Left + slider.Width - dialog.maximum.Width;
}

}  // namespace pimo
