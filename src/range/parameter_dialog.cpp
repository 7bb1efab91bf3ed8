#include "range/parameter_dialog.h"

#include <string>
#include <utility>

#include "ui/units.h"

namespace pimo {

namespace {

constexpr float kButtonGap = 450;  // twips from the top of "OK" to that of "Annuler"

CommandButton buttonOf(std::string caption, float top)
{
    CommandButton button;
    button.Caption = std::move(caption);
    button.Left = 4290;
    button.Top = top;
    button.Width = 975;
    button.Height = 375;
    return button;
}

ScrollBar sliderOf(const ParameterDialogDesign& design)
{
    ScrollBar slider(Orientation::Horizontal, design.min, design.max, design.smallChange,
                     design.largeChange, design.value);
    slider.Left = design.sliderLeft;
    slider.Top = 1650;
    slider.Width = 3495;
    slider.Height = 255;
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
      ok(buttonOf("OK", design_.okTop)),
      cancel(buttonOf("Annuler", design_.okTop + kButtonGap)),
      closeBox(closeBoxOf(design_))
{
    box.Picture = Picture{PictureSet::Dialogs, design_.picture};
    box.BorderStyle = BorderStyle::None;
    box.Width = 5445;
    box.Height = 2175;
    box.Visible = false;
}

}  // namespace pimo
