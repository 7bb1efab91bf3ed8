// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>
#include <string_view>
#include <utility>

#include "range/designs.h"
#include "range/keys.h"
#include "ui/units.h"

namespace pimo {

namespace {

struct ButtonDesign {
    std::string_view key;
    ButtonStyle style;
    std::string_view toolTip;
};

// Rows are appended to the toolbar in this order. The size is written out, so it must change with
// the rows: too many rows do not compile, while too few leave value-initialized entries with an
// empty key at the end.
constexpr std::array<ButtonDesign, 15> kButtons{{
    {"", ButtonStyle::Separator, ""},
    {keys::kFeu, ButtonStyle::Push, "Feu"},
    {keys::kTrace, ButtonStyle::Push, "Trace"},
    {"", ButtonStyle::Separator, ""},
    {keys::kAnnuler, ButtonStyle::Push, "Annuler"},
    {keys::kEffacer, ButtonStyle::Push, "Effacer"},
    {"", ButtonStyle::Separator, ""},
    {keys::kAxes, ButtonStyle::Push, "Axes"},
    {keys::kGraphes, ButtonStyle::Push, "Graphes"},
    {"", ButtonStyle::Separator, ""},
    {keys::kCondini, ButtonStyle::Push, "Conditions Initiales"},
    {"", ButtonStyle::Separator, ""},
    {keys::kPlacelegende, ButtonStyle::Placeholder, ""},
    {"", ButtonStyle::Separator, ""},
    {keys::kQuitter, ButtonStyle::Push, "Quitter"},
}};

// Pixels: a 32 x 32 picture with its frame, a separator's gap, and the bar around the buttons.
constexpr float kPushWidth = 40;
constexpr float kButtonHeight = 40;
constexpr float kSeparatorWidth = 8;
constexpr float kBarHeight = 44;
constexpr float kPlaceholderDesignWidth = 6000;  // twips

}  // namespace

// Push buttons and separators get their widths from the toolbar as a whole; only the placeholder
// carries a width of its own.
Toolbar makeToolbar()
{
    Toolbar toolbar;
    toolbar.PushWidth = kPushWidth * kTwipsPerPixel;
    toolbar.ButtonHeight = kButtonHeight * kTwipsPerPixel;
    toolbar.SeparatorWidth = kSeparatorWidth * kTwipsPerPixel;
    toolbar.Height = kBarHeight * kTwipsPerPixel;
    for (const ButtonDesign& design : kButtons) {
        Button button;
        button.Key = design.key;
        button.Style = design.style;
        button.ToolTipText = design.toolTip;
        if (design.style == ButtonStyle::Placeholder) {
            // Already in twips, so it is not multiplied by `kTwipsPerPixel` as the pixel sizes
            // above are.
            button.Width = kPlaceholderDesignWidth;
        }
        // The button is built afresh on each pass, so it can be moved from here.
        toolbar.Buttons.push_back(std::move(button));
    }
    return toolbar;
}

}  // namespace pimo
