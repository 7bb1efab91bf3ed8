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
constexpr float kPresetHeight = 345;
constexpr float kPresetGap = 105;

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

}  // namespace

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
    // The panel sizes itself to its picture.
    box.Picture = Picture{PictureSet::Dialogs, design_.picture};
    const PixelSize size = pictureSize(box.Picture);
    box.BorderStyle = BorderStyle::None;
    box.Width = static_cast<float>(size.width) * kTwipsPerPixel;
    box.Height = static_cast<float>(size.height) * kTwipsPerPixel;
    box.Visible = false;
}

}  // namespace pimo
