// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conditions/parameter_dialogs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "aiming/angle.h"
#include "aiming/overlay.h"
#include "aiming/speed.h"
#include "conditions/dialog_value.h"
#include "conditions/typed_value.h"
#include "range/constants.h"
#include "range/field_titles.h"
#include "range/form_load.h"
#include "range/keys.h"
#include "ui/number_text.h"
#include "ui/units.h"

namespace pimo {

namespace {

// What the dialog of `parameter` does with its value.
struct DialogRole {
    Parameter parameter;
    // The value the dialog opens with, in its unit.
    double (*currentValue)(const Canon& canon);
    // The steps of "OK" before the dialog closes, with the slider's value in the dialog's unit.
    void (*apply)(Canon& canon, const ParameterDialog& dialog, double value);
};

// The vector is redrawn after the new speed is in, and only while the axes show.
void speedOk(Canon& canon, const ParameterDialog& /*dialog*/, double value)
{
    applySpeed(canon, value);
    if (canon.AxesShown) {
        DrawVoVector(canon);
    }
}

// The cannon has positions 5 degrees apart: a value between two falls to the lower one.
void angleOk(Canon& canon, const ParameterDialog& dialog, double value)
{
    // With 5 degrees to a position, 47 / 5 = 9.4 falls to index 9, which stands for 45 degrees.
    canon.AngleIndex =
        static_cast<std::int16_t>(std::floor(value / dialog.design->labelPerStateUnit));
    // ApplyAngle is handed no angle, so the index must be stored before this call.
    ApplyAngle(canon);
}

// The dialog works in grams, the state in kilograms; the panel shows the grams.
void massOk(Canon& canon, const ParameterDialog& dialog, double value)
{
    canon.launch.mb = value / dialog.design->labelPerStateUnit;
    canon.StatusBar1.SetText(keys::kMasseb,
                             numberText(value, canon.ports.locale.DecimalSeparator()));
    FitStatusPanel(canon);
}

// Only the simulated step changes: the flight timer keeps its own period, whatever dt is.
void timeStepOk(Canon& canon, const ParameterDialog& /*dialog*/, double value)
{
    canon.launch.dt = static_cast<float>(value);
    canon.StatusBar1.SetText(keys::kDt,
                             numberText(canon.launch.dt, canon.ports.locale.DecimalSeparator()));
    FitStatusPanel(canon);
}

// The density at the air slider's position, in kg.m-3.
double sliderDensity(const AirChoice& air)
{
    return static_cast<double>(air.slider.Value()) / static_cast<double>(air.design->stepsPerUnit);
}

// The density the air choice stands for: none while its box is unchecked.
double chosenAirDensity(const AirChoice& air)
{
    return air.enabled.Value ? sliderDensity(air) : 0;
}

// The field the trajectories fall in, and the air they fly through; the title
// names the field, the panel says when there is air.
void gravityOk(Canon& canon, const ParameterDialog& dialog, double value)
{
    canon.launch.g = static_cast<float>(value);
    if (dialog.air) {
        canon.launch.air = chosenAirDensity(*dialog.air);
    }
    canon.StatusBar1.SetText(keys::kPesanteur,
                             gravityPanelText(canon, canon.ports.locale.DecimalSeparator()));
    FitStatusPanel(canon);
    placeTitle(canon, fieldTitle(canon.launch.g));
}

constexpr std::array<DialogRole, kParameterCount> kDialogRoles{{
    {.parameter = Parameter::Speed,
     .currentValue = [](const Canon& canon) { return canon.launch.Vo; },
     .apply = speedOk},
    {.parameter = Parameter::Angle,
     .currentValue = [](const Canon& canon) { return degreesOf(canon.launch.alpha); },
     .apply = angleOk},
    {.parameter = Parameter::TimeStep,
     .currentValue = [](const Canon& canon) { return static_cast<double>(canon.launch.dt); },
     .apply = timeStepOk},
    {.parameter = Parameter::Mass,
     .currentValue =
         [](const Canon& canon) {
             return canon.launch.mb * designOf(Parameter::Mass).labelPerStateUnit;
         },
     .apply = massOk},
    {.parameter = Parameter::Gravity,
     .currentValue = [](const Canon& canon) { return static_cast<double>(canon.launch.g); },
     .apply = gravityOk},
}};

constexpr bool rolesInParameterOrder()
{
    for (std::size_t i = 0; i < kDialogRoles.size(); ++i) {
        const DialogRole& role = kDialogRoles[i];
        if (indexOf(role.parameter) != i || role.currentValue == nullptr || role.apply == nullptr) {
            return false;
        }
    }
    return true;
}
static_assert(rolesInParameterOrder(),
              "every parameter has its whole role, in the order of Parameter");

const DialogRole& roleOf(const ParameterDialog& dialog)
{
    return kDialogRoles[indexOf(dialog.design->parameter)];
}

// The label sizes itself to its new caption.
void showAirValue(const Canon& canon, AirChoice& air)
{
    air.value.Caption = std::string(kAirValueCaption) +
                        numberText(sliderDensity(air), canon.ports.locale.DecimalSeparator());
    autoSize(air.value, canon.ports.textMetrics, kTwipsPerPixel);
}

// The density's controls show only while the box is checked.
void showAirControls(AirChoice& air)
{
    for (Label* label : {&air.value, &air.minimum, &air.maximum}) {
        label->Visible = air.enabled.Value;
    }
    air.slider.Visible = air.enabled.Value;
    air.preset.Visible = air.enabled.Value;
}

// The choice opens on the air the ball flies through now; without air, its
// slider waits at the design's density for the box to be checked.
void openAirChoice(const Canon& canon, AirChoice& air)
{
    air.enabled.Value = canon.launch.air > 0;
    const double position = air.enabled.Value ? canon.launch.air * air.design->stepsPerUnit
                                              : static_cast<double>(air.design->value);
    air.slider.SetValue(static_cast<std::int16_t>(std::lround(position)));
    showAirValue(canon, air);
    showAirControls(air);
}

void installAirChoice(Canon& canon, AirChoice& air)
{
    const auto showAir = [&canon, &air] { showAirValue(canon, air); };
    air.slider.Change = showAir;
    air.slider.Scroll = showAir;
    const std::string separator = canon.ports.locale.DecimalSeparator();
    placeSliderLimits(canon, air.slider, air.minimum, air.maximum,
                      numberText(air.design->range.lowest, separator),
                      numberText(air.design->range.highest, separator));
}

// Hidden dialogs count too, but the dialog itself does not, so opening the front one again leaves
// its number as it is: with the others at 3 or less, it stays at 4.
void bringToFront(Canon& canon, ParameterDialog& dialog)
{
    std::int64_t front = 0;
    for (const ParameterDialog& other : canon.dialogs) {
        if (&other != &dialog) {
            front = std::max(front, other.ZOrder);
        }
    }
    dialog.ZOrder = front + 1;
}

}  // namespace

void installParameterDialogs(Canon& canon)
{
    for (ParameterDialog& dialog : canon.dialogs) {
        const auto showSlider = [&canon, &dialog] { dialogSliderMoved(canon, dialog); };
        dialog.slider.Change = showSlider;
        if (dialog.design->labelFollowsThumb) {
            dialog.slider.Scroll = showSlider;
        }
        writeSliderLimits(canon, dialog);
        if (dialog.air) {
            installAirChoice(canon, *dialog.air);
        }
    }
}

// Null tells StatusBar1_PanelClick that the panel belongs to no dialog. The pointer leads into
// canon.dialogs and owns nothing.
ParameterDialog* dialogOpenedBy(Canon& canon, std::string_view key)
{
    const auto found = std::find_if(
        canon.dialogs.begin(), canon.dialogs.end(),
        [key](const ParameterDialog& dialog) { return dialog.design->panelKey == key; });
    return found == canon.dialogs.end() ? nullptr : &*found;
}

std::optional<std::size_t> frontParameterDialog(const Canon& canon)
{
    std::optional<std::size_t> front;
    const auto& dialogs = canon.dialogs;
    for (std::size_t i = 0; i < dialogs.size(); ++i) {
        // The empty case is tested first, so front is never read before it is set. On equal ZOrder
        // the earlier dialog wins.
        if (dialogs[i].box.Visible && (!front || dialogs[i].ZOrder > dialogs[*front].ZOrder)) {
            front = i;
        }
    }
    return front;
}

void openParameterDialog(Canon& canon, Panel& panel, ParameterDialog& dialog)
{
    panel.Bevel = Bevel::Inset;
    // Every value that reaches a dialog is whole in the slider's positions; the
    // nearest one, a half going to the even, takes up a binary fraction's error.
    const double position =
        std::nearbyint(roleOf(dialog).currentValue(canon) * dialog.design->stepsPerUnit);
    const ScrollBar& slider = dialog.slider;
    dialog.typed.reset();
    dialog.slider.SetValue(static_cast<std::int16_t>(
        std::clamp(position, static_cast<double>(slider.Min), static_cast<double>(slider.Max))));
    showSliderValue(canon, dialog);
    if (dialog.air) {
        openAirChoice(canon, *dialog.air);
    }
    bringToFront(canon, dialog);
    dialog.box.Visible = true;
}

void parameterDialogOk(Canon& canon, ParameterDialog& dialog)
{
    if (!admitDialogValue(canon, dialog)) {
        return;
    }
    roleOf(dialog).apply(canon, dialog,
                         static_cast<double>(dialog.slider.Value()) /
                             static_cast<double>(dialog.design->stepsPerUnit));
    closeParameterDialog(canon, dialog);
}

void parameterDialogPreset(Canon& canon, ParameterDialog& dialog, std::size_t preset)
{
    if (preset < dialog.design->presets.size()) {
        // Must come before the slider moves: if it already stands at the preset, no Change runs
        // and the typed text would stay in the label.
        dropTypedValue(canon, dialog);
        dialog.slider.SetValue(dialog.design->presets[preset].value);
    }
}

void airCheckBoxClick(ParameterDialog& dialog)
{
    if (dialog.air && dialog.air->enabled.Visible && dialog.air->enabled.Enabled) {
        dialog.air->enabled.Value = !dialog.air->enabled.Value;
        showAirControls(*dialog.air);
    }
}

void airPresetClick(ParameterDialog& dialog)
{
    if (dialog.air && dialog.air->preset.Visible) {
        dialog.air->slider.SetValue(dialog.air->design->preset.value);
    }
}

std::string gravityPanelText(const Canon& canon, std::string_view separator)
{
    std::string text = numberText(canon.launch.g, separator);
    if (canon.launch.air > 0) {
        text += kAirPanelMark;
    }
    return text;
}

void closeParameterDialog(Canon& canon, ParameterDialog& dialog)
{
    dialog.typed.reset();
    dialog.box.Visible = false;
    canon.StatusBar1.panel(dialog.design->panelKey).Bevel = Bevel::Raised;
}

void clickDialogButton(Canon& canon, ParameterDialog& dialog, DialogButton button,
                       std::size_t preset)
{
    const auto usable = [](const CommandButton& shown) { return shown.Enabled && shown.Visible; };
    switch (button) {
        case DialogButton::Ok:
            if (usable(dialog.ok)) {
                parameterDialogOk(canon, dialog);
            }
            break;
        case DialogButton::Cancel:
            if (usable(dialog.cancel)) {
                closeParameterDialog(canon, dialog);
            }
            break;
        case DialogButton::CloseBox:
            if (dialog.closeBox.Visible) {
                closeParameterDialog(canon, dialog);
            }
            break;
        case DialogButton::Preset:
            if (preset < dialog.presets.size() && usable(dialog.presets[preset])) {
                parameterDialogPreset(canon, dialog, preset);
            }
            break;
        case DialogButton::AirCheck:
            airCheckBoxClick(dialog);
            break;
        case DialogButton::AirPreset:
            airPresetClick(dialog);
            break;
    }
}

}  // namespace pimo
