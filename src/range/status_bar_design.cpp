// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>
#include <string_view>

#include "range/designs.h"
#include "range/keys.h"
#include "ui/units.h"

namespace pimo {

namespace {

// One row for each parameter panel. The views point at string constants, which outlive the bar
// built from them.
struct PanelDesign {
    std::string_view key;
    std::int16_t picture;  // index among the panel-name pictures, 0 for none
    std::string_view toolTip;
};

// Row order is panel order, because `makeStatusBar` appends the panels in this sequence after the
// help panel.
constexpr std::array<PanelDesign, 5> kParameterPanels{{
    {keys::kVitini, 1, "Cliquez pour modifier la vitesse initiale"},
    {keys::kAngini, 2, "Cliquez pour modifier l'angle initial"},
    {keys::kPesanteur, 3, "Cliquez pour modifier la valeur du champ de pesanteur"},
    {keys::kMasseb, 4, "Cliquez pour modifier la masse du boulet"},
    {keys::kDt, 5, "Cliquez pour modifier l'intervalle de temps"},
}};

constexpr float kBarHeight = 26;      // pixels, room for the 22-pixel name pictures
constexpr float kMinPanelWidth = 10;  // pixels

}  // namespace

// The help panel is pushed first and has neither key nor picture; the parameter panels follow,
// raised where help is inset. Sizes are kept in pixels above and turned into twips here.
StatusBar makeStatusBar(const TextMetrics& metrics)
{
    StatusBar bar(metrics);
    bar.Height = kBarHeight * kTwipsPerPixel;
    Panel help;
    help.Bevel = Bevel::Inset;
    help.ToolTipText = "Aide en ligne (F1)";
    help.MinWidth = kMinPanelWidth * kTwipsPerPixel;
    bar.Panels.push_back(help);
    for (const PanelDesign& design : kParameterPanels) {
        Panel panel;
        panel.Key = design.key;
        panel.ToolTipText = design.toolTip;
        panel.Picture = Picture{PictureSet::PanelNames, design.picture};
        panel.Bevel = Bevel::Raised;
        // The panel's width follows its contents, with the minimum set below as its floor.
        panel.FitsContents = true;
        panel.MinWidth = kMinPanelWidth * kTwipsPerPixel;
        bar.Panels.push_back(panel);
    }
    bar.SetText(1, "Aide en ligne: F1");
    return bar;
}

}  // namespace pimo
