/*
 * Builds the scene's toolbar from a fixed table and sets the pointer shown over it. makeToolbar
 * scales the pixel sizes to twips with the caller's factor, then copies the table row by row, so
 * the table's order is the order on the bar. The pointer function writes only the toolbar's
 * Pointer and needs no earlier call.
 */
#include "commands/toolbar_buttons.h"

#include <array>
#include <string_view>
#include <utility>

namespace pimo {

namespace {

struct ButtonDesign {
    std::string_view key;
    ButtonStyle style;
    std::string_view toolTip;
};

// Separators share the empty key, so a key singles out only the other rows. The size is fixed: a
// missing row would compile as an empty entry at the end.
constexpr std::array<ButtonDesign, 15> kButtons{{
    {"", ButtonStyle::Separator, ""},
    {"Feu", ButtonStyle::Push, "Feu"},
    {"Trace", ButtonStyle::Push, "Trace"},
    {"", ButtonStyle::Separator, ""},
    {"Annuler", ButtonStyle::Push, "Annuler"},
    {"Effacer", ButtonStyle::Push, "Effacer"},
    {"", ButtonStyle::Separator, ""},
    {"Axes", ButtonStyle::Push, "Axes"},
    {"Graphes", ButtonStyle::Push, "Graphes"},
    {"", ButtonStyle::Separator, ""},
    {"Condini", ButtonStyle::Push, "Conditions Initiales"},
    {"", ButtonStyle::Separator, ""},
    {"Placelegende", ButtonStyle::Placeholder, ""},
    {"", ButtonStyle::Separator, ""},
    {"Quitter", ButtonStyle::Push, "Quitter"},
}};

// Pixels: a 32 x 32 picture with its frame, a separator's gap, and the bar around the buttons.
constexpr float kPushWidth = 40;
constexpr float kButtonHeight = 40;
constexpr float kSeparatorWidth = 8;
constexpr float kBarHeight = 44;
constexpr float kPlaceholderDesignWidth = 6000;  // twips

}  // namespace

Toolbar makeToolbar(float twipsPerPixel)
{
    Toolbar toolbar;
    // At 15 twips per pixel, 40 pixels become 600 twips.
    toolbar.PushWidth = kPushWidth * twipsPerPixel;
    toolbar.ButtonHeight = kButtonHeight * twipsPerPixel;
    toolbar.SeparatorWidth = kSeparatorWidth * twipsPerPixel;
    toolbar.Height = kBarHeight * twipsPerPixel;
    for (const ButtonDesign& design : kButtons) {
        Button button;
        button.Key = design.key;
        button.Style = design.style;
        button.ToolTipText = design.toolTip;
        // This width is already in twips, so it is not scaled; the other buttons keep the Width a
        // new Button has.
        if (design.style == ButtonStyle::Placeholder) {
            button.Width = kPlaceholderDesignWidth;
        }
        toolbar.Buttons.push_back(std::move(button));
    }
    return toolbar;
}

void Toolbar1_MouseMove(Toolbar& toolbar)
{
    toolbar.Pointer.MouseIcon = Picture{PictureSet::Pointeur, 1};
    toolbar.Pointer.MousePointer = MousePointer::Custom;
}

}  // namespace pimo
