// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conditions/typed_value.h"

#include <algorithm>
#include <string>

#include "conditions/dialog_value.h"
#include "ui/number_text.h"
#include "ui/units.h"

namespace pimo {

namespace {

// How the slider's values are written: whole digits and decimals at most.
struct ValueShape {
    std::size_t wholeDigits;
    std::size_t decimals;
};

ValueShape shapeOf(const ParameterDialog& dialog)
{
    std::size_t decimals = 0;
    for (int steps = dialog.design->stepsPerUnit; steps > 1; steps /= 10) {
        ++decimals;
    }
    const std::string greatest = positionText(dialog, dialog.slider.Max, ".");
    return {greatest.substr(0, greatest.find('.')).size(), decimals};
}

// The label while typing: a field as wide as the longest value the slider
// writes, so that it does not grow under the pupil's fingers.
void showTyped(const Canon& canon, ParameterDialog& dialog, std::string text)
{
    dialog.typing = true;
    dialog.value.ForeColor = colors::kBlack;
    const ValueShape shape = shapeOf(dialog);
    std::string longest(shape.wholeDigits, '0');
    if (shape.decimals > 0) {
        longest += canon.ports.locale.DecimalSeparator() + std::string(shape.decimals, '0');
    }
    const TextExtent room = canon.ports.textMetrics.Measure(longest, dialog.value.Font);
    showDialogValue(canon, dialog, std::move(text));
    dialog.value.Width =
        std::max(dialog.value.Width, static_cast<float>(room.width) * kTwipsPerPixel);
}

// What the pupil has typed so far; nothing when the label shows another value.
std::string typedSoFar(const ParameterDialog& dialog)
{
    return dialog.typing ? dialog.value.Caption : std::string();
}

}  // namespace

void typeDigit(Canon& canon, ParameterDialog& dialog, char digit)
{
    if (digit < '0' || digit > '9') {
        return;
    }
    const std::string separator = canon.ports.locale.DecimalSeparator();
    const std::string typed = typedSoFar(dialog);
    const ValueShape shape = shapeOf(dialog);
    const std::size_t at = typed.find(separator);
    // One whole digit more than the greatest value has, so that a value too
    // large to take can still be typed, and refused.
    const bool fits = at == std::string::npos
                          ? typed.size() <= shape.wholeDigits
                          : typed.size() - at - separator.size() < shape.decimals;
    if (fits) {
        showTyped(canon, dialog, typed + digit);
    }
}

void typeDecimalSeparator(Canon& canon, ParameterDialog& dialog)
{
    const std::string separator = canon.ports.locale.DecimalSeparator();
    const std::string typed = typedSoFar(dialog);
    if (shapeOf(dialog).decimals > 0 && !typed.empty() &&
        typed.find(separator) == std::string::npos) {
        showTyped(canon, dialog, typed + separator);
    }
}

void eraseTypedCharacter(Canon& canon, ParameterDialog& dialog)
{
    if (!dialog.typing) {
        return;
    }
    std::string typed = dialog.value.Caption;
    const std::string separator = canon.ports.locale.DecimalSeparator();
    const bool endsInSeparator =
        typed.size() >= separator.size() &&
        typed.compare(typed.size() - separator.size(), separator.size(), separator) == 0;
    typed.resize(typed.size() - (endsInSeparator ? separator.size() : 1));
    if (typed.empty()) {
        showSliderValue(canon, dialog);
    } else {
        showTyped(canon, dialog, typed);
    }
}

void dropTypedValue(Canon& canon, ParameterDialog& dialog)
{
    if (dialog.typing) {
        showSliderValue(canon, dialog);
    }
}

bool admitDialogValue(Canon& canon, ParameterDialog& dialog)
{
    const std::string separator = canon.ports.locale.DecimalSeparator();
    const ScrollBar& slider = dialog.slider;
    const std::optional<double> value = readNumber(dialog.value.Caption, separator);
    if (!value) {
        return true;  // "OK" then applies nothing
    }
    const double steps = *value * dialog.design->stepsPerUnit;
    if (steps < slider.Min || steps > slider.Max) {
        const std::int16_t nearest = steps < slider.Min ? slider.Min : slider.Max;
        dialog.typing = false;
        showDialogValue(canon, dialog, positionText(dialog, nearest, separator));
        dialog.value.ForeColor = colors::kRed;
        canon.limitFlash.Enabled = true;
        return false;
    }
    if (dialog.typing) {
        if (const auto whole =
                readWholeNumber(dialog.value.Caption, separator, dialog.design->stepsPerUnit)) {
            showDialogValue(canon, dialog, positionText(dialog, *whole, separator));
        }
        dialog.typing = false;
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
