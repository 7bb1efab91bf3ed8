#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "range/keys.h"
#include "ui/command_button.h"
#include "ui/picture_box.h"
#include "ui/ports.h"
#include "ui/scroll_bar.h"
#include "ui/windowless.h"

namespace pimo {

// How one parameter dialog is laid out, in twips inside it. The dialogs differ
// only in these values; whatever they do is keyed by the panel that opens them.
struct ParameterDialogDesign {
    std::string_view panelKey;
    std::int16_t picture;  // among the dialog pictures
    std::int16_t min, max, smallChange, largeChange, value;
    float sliderLeft;
    bool labelFollowsThumb;  // the slider has a Scroll handler
    float valueLeft, valueTop;
    float okTop;  // "Annuler" stands below "OK"
    float closeBoxTop;
};

// In the order dialogVo, dialogalpha, Dialogdt, Dialogmb.
inline constexpr std::array<ParameterDialogDesign, 4> kParameterDialogDesigns{{
    {keys::kVitini, 1, 30, 200, 5, 10, 30, 255, true, 2400, 1260, 510, 45},
    {keys::kAngini, 2, 0, 90, 5, 5, 0, 240, true, 2085, 1260, 480, 60},
    {keys::kDt, 4, 100, 2000, 50, 50, 100, 255, false, 2130, 1200, 510, 45},
    {keys::kMasseb, 3, 500, 5000, 50, 100, 1000, 255, false, 2130, 1200, 510, 45},
}};

// A dialog of the scene window: a borderless picture panel with a slider, the
// value label after the caption painted in its picture, "OK", "Annuler" and a
// close box lying over the one painted in the picture.
struct ParameterDialog {
    ParameterDialog(const ParameterDialogDesign& design, const TextMetrics& metrics);

    const ParameterDialogDesign* design;
    PictureBox box;
    ScrollBar slider;
    Label value;
    CommandButton ok;
    CommandButton cancel;
    Image closeBox;
    // Among dialogs open at once, the one with the highest value stands in front.
    std::int64_t ZOrder = 0;
};

}  // namespace pimo
