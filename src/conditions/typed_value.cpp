// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conditions/typed_value.h"

#include <algorithm>
#include <string>

#include "conditions/dialog_value.h"
#include "ui/units.h"

namespace pimo {

namespace {

// The digits that the slider's greatest value has before its separator, and
// the decimals of its step.
struct ValueShape {
    std::size_t wholeDigits;
    std::size_t decimals;
};

ValueShape sliderShape(const ParameterDialog& dialog)
{
    std::size_t decimals = 0;
    for (int steps = dialog.design->stepsPerUnit; steps > 1; steps /= 10) {
        ++decimals;
    }
    const std::string greatest = positionText(dialog, dialog.slider.Max, ".");
    return {greatest.substr(0, greatest.find('.')).size(), decimals};
}

TypedNumber emptyTypedNumber(const ParameterDialog& dialog)
{
    const ValueShape shape = sliderShape(dialog);
    return {shape.wholeDigits + 1, shape.decimals + 1};
}

// The slider position nearest to the typed value, within the slider's ends.
std::int16_t followedPosition(const ParameterDialog& dialog)
{
    const ScrollBar& slider = dialog.slider;
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(
        dialog.typed->number.rounded(dialog.design->stepsPerUnit), slider.Min, slider.Max));
}

// The label while typing: a field as wide as the longest value the slider
// writes with one decimal more, so that it does not grow under the pupil's fingers.
void showTyped(const Canon& canon, ParameterDialog& dialog)
{
    const std::string separator = canon.ports.locale.DecimalSeparator();
    const ValueShape shape = sliderShape(dialog);
    const std::string longest =
        std::string(shape.wholeDigits, '0') + separator + std::string(shape.decimals + 1, '0');
    const TextExtent room = canon.ports.textMetrics.Measure(longest, dialog.value.Font);
    dialog.value.ForeColor = colors::kBlack;
    showDialogValue(canon, dialog, dialog.typed->number.text(separator));
    dialog.value.Width =
        std::max(dialog.value.Width, static_cast<float>(room.width) * kTwipsPerPixel);
    dialog.slider.SetValue(followedPosition(dialog));
}

// The number typed so far with one more character, if the dialog takes it.
template <class Append>
void typeCharacter(Canon& canon, ParameterDialog& dialog, Append append)
{
    TypedNumber number = dialog.typed ? dialog.typed->number : emptyTypedNumber(dialog);
    if (!append(number)) {
        refuseCharacter(canon, dialog);
        return;
    }
    const std::int16_t before = dialog.typed ? dialog.typed->sliderBefore : dialog.slider.Value();
    dialog.typed = ParameterDialog::Typed{number, before};
    showTyped(canon, dialog);
}

// The label in red until `limitFlash` ticks.
void flashValue(Canon& canon, ParameterDialog& dialog)
{
    dialog.value.ForeColor = colors::kRed;
    canon.limitFlash.Enabled = true;
}

}  // namespace

void typeDigit(Canon& canon, ParameterDialog& dialog, char digit)
{
    typeCharacter(canon, dialog,
                  [digit](TypedNumber& number) { return number.appendDigit(digit); });
}

void typeDecimalSeparator(Canon& canon, ParameterDialog& dialog)
{
    typeCharacter(canon, dialog, [](TypedNumber& number) { return number.appendSeparator(); });
}

void refuseCharacter(Canon& canon, ParameterDialog& dialog)
{
    flashValue(canon, dialog);
}

void eraseTypedCharacter(Canon& canon, ParameterDialog& dialog)
{
    if (!dialog.typed) {
        return;
    }
    dialog.typed->number.eraseLast();
    if (dialog.typed->number.empty()) {
        takeBackTypedValue(canon, dialog);
    } else {
        showTyped(canon, dialog);
    }
}

void dropTypedValue(Canon& canon, ParameterDialog& dialog)
{
    if (dialog.typed) {
        showSliderValue(canon, dialog);
    }
}

void takeBackTypedValue(Canon& canon, ParameterDialog& dialog)
{
    if (dialog.typed) {
        const std::int16_t before = dialog.typed->sliderBefore;
        showSliderValue(canon, dialog);
        dialog.slider.SetValue(before);
    }
}

void dialogSliderMoved(Canon& canon, ParameterDialog& dialog)
{
    if (!dialog.typed || dialog.slider.Value() != followedPosition(dialog)) {
        showSliderValue(canon, dialog);
    }
}

bool admitDialogValue(Canon& canon, ParameterDialog& dialog)
{
    if (!dialog.typed) {
        return true;
    }
    const std::int64_t position = dialog.typed->number.rounded(dialog.design->stepsPerUnit);
    const ScrollBar& slider = dialog.slider;
    showSliderValue(canon, dialog);
    if (position < slider.Min || position > slider.Max) {
        flashValue(canon, dialog);
        return false;
    }
    return true;
}

void limitFlash_Timer(Canon& canon)
{
    canon.limitFlash.Enabled = false;
    for (ParameterDialog& dialog : canon.dialogs) {
        dialog.value.ForeColor = colors::kBlack;
    }
}

}  // namespace pimo
