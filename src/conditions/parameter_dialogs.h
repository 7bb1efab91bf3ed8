// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "range/canon.h"

namespace pimo {

// What the air choice's label writes before the density, and what the gravity
// panel writes after the field while the ball flies through air.
inline constexpr std::string_view kAirValueCaption = "ρ (kg.m-3) = ";
inline constexpr std::string_view kAirPanelMark = " + air";

// Gives every dialog's slider its Change handler, and its Scroll handler where
// the label follows the thumb: both show the slider's value in the label, in
// the label's unit. Writes the slider's limits under its ends.
void installParameterDialogs(Canon& canon);

// The dialog that the status panel `key` opens, or none.
[[nodiscard]] ParameterDialog* dialogOpenedBy(Canon& canon, std::string_view key);

// Where in `canon.dialogs` the open dialog in front of the others stands: the
// one that takes the keyboard. None when all are hidden.
[[nodiscard]] std::optional<std::size_t> frontParameterDialog(const Canon& canon);

// Presses `panel` in and shows the dialog in front of the others, its slider
// at the current value and its label showing the slider's value in the
// dialog's unit. An open dialog gets the current value again.
void openParameterDialog(Canon& canon, Panel& panel, ParameterDialog& dialog);

// "OK": the slider's value goes into the scene state, then the dialog closes;
// a typed value outside the slider's range is not taken (see admitDialogValue).
void parameterDialogOk(Canon& canon, ParameterDialog& dialog);
// A preset button: a typed value is dropped, the slider goes to the preset's
// value, and its Change rewrites the label when that differs.
void parameterDialogPreset(Canon& canon, ParameterDialog& dialog, std::size_t preset);

// The air choice's check box: checked, the density's label, slider and preset
// show; unchecked, they hide and "OK" takes the air away.
void airCheckBoxClick(ParameterDialog& dialog);
// The air's preset: the slider goes to the density at sea level.
void airPresetClick(ParameterDialog& dialog);

// The gravity panel's text: the field, and a mark while the ball flies through air.
[[nodiscard]] std::string gravityPanelText(const Canon& canon, std::string_view separator);

// "Annuler" and the close box: the dialog hidden and its panel raised, nothing applied.
void closeParameterDialog(Canon& canon, ParameterDialog& dialog);

// The buttons of a dialog as the pupil clicks them, with the mouse or a key.
enum class DialogButton : std::uint8_t { Ok, Cancel, CloseBox, Preset, AirCheck, AirPreset };
// A click on one: a disabled or hidden button does nothing. `preset` counts
// among the preset buttons.
void clickDialogButton(Canon& canon, ParameterDialog& dialog, DialogButton button,
                       std::size_t preset = 0);

}  // namespace pimo
