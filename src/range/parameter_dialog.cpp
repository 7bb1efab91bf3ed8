// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "range/parameter_dialog.h"

#include <string>
#include <utility>
#include <vector>

#include "ui/picture.h"
#include "ui/units.h"

namespace pimo {

namespace {

constexpr float kButtonGap = 450;  // twips from the top of "OK" to that of "Annuler"
constexpr float kSliderTop = 1650;
constexpr float kSliderWidth = 3495;
constexpr float kSliderHeight = 255;
// The slider's limits stand just under its ends, in the dialog's small print.
constexpr float kLimitGap = 15;
// The presets stand in one row under the slider and its limits, as wide as
// the slider, clear of the prompt, the icon, the caption and the value above.
constexpr float kPresetTop = 2160;
constexpr float kAirLeft = 255;  // in line with the gravity slider
constexpr float kPresetHeight = 345;
constexpr float kPresetGap = 105;
// The air part stands under the groove that the picture paints below the presets.
constexpr float kAirCheckTop = 2595;
constexpr float kAirCheckHeight = 285;
constexpr float kCheckIndicatorPixels = 21;  // the box and the room before its caption
// The density's label reads on the check box's row, after its caption.
constexpr float kAirValueGap = 225;
constexpr float kAirValueTop = 2610;
constexpr float kAirSliderTop = 2925;
constexpr float kAirPresetTop = 3450;
constexpr float kAirPresetWidth = 2400;

CommandButton buttonOf(std::string caption, float left, float top, float width, float height)
{
    CommandButton button;
    button.Caption = std::move(caption);
    button.Left = left;
    button.Top = top;
    button.Width = width;
    button.Height = height;
    return button;
}

CommandButton buttonOf(std::string caption, float top)
{
    return buttonOf(std::move(caption), 4290, top, 975, 375);
}

std::int16_t sliderAt(const ParameterDialogDesign& design, double value)
{
    return static_cast<std::int16_t>(sliderPosition(design, value));
}

ScrollBar sliderOf(const ParameterDialogDesign& design)
{
    ScrollBar slider(Orientation::Horizontal, sliderAt(design, design.range.lowest),
                     sliderAt(design, design.range.highest), design.smallChange, design.largeChange,
                     design.value);
    slider.Left = design.sliderLeft;
    slider.Top = kSliderTop;
    slider.Width = kSliderWidth;
    slider.Height = kSliderHeight;
    return slider;
}

std::vector<CommandButton> presetsOf(const ParameterDialogDesign& design)
{
    std::vector<CommandButton> buttons;
    if (design.presets.empty()) {
        return buttons;
    }
    const auto count = static_cast<float>(design.presets.size());
    const float width = (kSliderWidth - kPresetGap * (count - 1)) / count;
    float left = design.sliderLeft;
    for (const DialogPreset& preset : design.presets) {
        buttons.push_back(
            buttonOf(std::string(preset.caption), left, kPresetTop, width, kPresetHeight));
        left += width + kPresetGap;
    }
    return buttons;
}

ScrollBar airSliderOf(const AirDialogDesign& design)
{
    ScrollBar slider(Orientation::Horizontal,
                     static_cast<std::int16_t>(design.range.lowest * design.stepsPerUnit),
                     static_cast<std::int16_t>(design.range.highest * design.stepsPerUnit),
                     design.smallChange, design.largeChange, design.value);
    slider.Left = kAirLeft;
    slider.Top = kAirSliderTop;
    slider.Width = kSliderWidth;
    slider.Height = kSliderHeight;
    return slider;
}

// Built from a std::string: GCC 12 wrongly warns of overlap when a literal is assigned here.
Label valueLabel(const ParameterDialogDesign& design, const TextMetrics& metrics)
{
    Label label;
    label.Caption = std::string("0");
    label.Font = Font{"MS Sans Serif", 9.75F, true};
    label.Left = design.valueLeft;
    label.Top = design.valueTop;
    label.Visible = true;
    autoSize(label, metrics, kTwipsPerPixel);
    return label;
}

// Captioned and put in place once the locale is known.
Label limitLabel(const ParameterDialogDesign& design)
{
    Label label;
    label.Top = kSliderTop + kSliderHeight + kLimitGap;
    label.Left = design.sliderLeft;
    label.Visible = true;
    return label;
}

Image closeBoxOf(const ParameterDialogDesign& design)
{
    Image box;
    box.Left = 5130;
    box.Top = design.closeBoxTop;
    box.Width = 255;
    box.Height = 240;
    box.Visible = true;
    return box;
}

Label airValueLabel(const CheckBox& enabled)
{
    Label label;
    label.Caption = std::string("0");
    label.Font = Font{"MS Sans Serif", 9.75F, true};
    label.Left = enabled.Left + enabled.Width + kAirValueGap;
    label.Top = kAirValueTop;
    return label;
}

// As wide as its box and caption, so that a click beside them misses it.
// Captioned and put in place once the locale is known, as the parameter's limits are.
Label airLimitLabel()
{
    Label label;
    label.Top = kAirSliderTop + kSliderHeight + kLimitGap;
    label.Left = kAirLeft;
    label.Visible = false;
    return label;
}

CheckBox airCheckBox(const TextMetrics& metrics)
{
    CheckBox box;
    box.Caption = "Frottements de l'air";
    box.Left = kAirLeft;
    box.Top = kAirCheckTop;
    box.Width =
        (kCheckIndicatorPixels + static_cast<float>(metrics.Measure(box.Caption, Font{}).width)) *
        kTwipsPerPixel;
    box.Height = kAirCheckHeight;
    return box;
}

}  // namespace

AirChoice::AirChoice(const AirDialogDesign& design_, const TextMetrics& metrics)
    : design(&design_),
      enabled(airCheckBox(metrics)),
      value(airValueLabel(enabled)),
      slider(airSliderOf(design_)),
      minimum(airLimitLabel()),
      maximum(airLimitLabel()),
      preset(buttonOf(std::string(design_.preset.caption), kAirLeft, kAirPresetTop, kAirPresetWidth,
                      kPresetHeight))
{
    value.Visible = false;
    slider.Visible = false;
    preset.Visible = false;
}

ParameterDialog::ParameterDialog(const ParameterDialogDesign& design_, const TextMetrics& metrics)
    : design(&design_),
      slider(sliderOf(design_)),
      value(valueLabel(design_, metrics)),
      minimum(limitLabel(design_)),
      maximum(limitLabel(design_)),
      ok(buttonOf("OK", design_.okTop)),
      cancel(buttonOf("Annuler", design_.okTop + kButtonGap)),
      closeBox(closeBoxOf(design_)),
      presets(presetsOf(design_))
{
    if (design_.air != nullptr) {
        air.emplace(*design_.air, metrics);
    }
    // The panel sizes itself to its picture.
    box.Picture = Picture{PictureSet::Dialogs, design_.picture};
    const PixelSize size = pictureSize(box.Picture);
    box.BorderStyle = BorderStyle::None;
    box.Width = static_cast<float>(size.width) * kTwipsPerPixel;
    box.Height = static_cast<float>(size.height) * kTwipsPerPixel;
    box.Visible = false;
}

}  // namespace pimo
