#include "conditions/status_panels.h"

#include <array>
#include <string_view>

namespace pimo {

namespace {

struct PanelDesign {
    std::string_view key;
    std::int16_t picture;  // index among the panel-name pictures, 0 for none
    std::string_view toolTip;
};

constexpr std::array<PanelDesign, 5> kParameterPanels{{
    {"vitini", 1, "Cliquez pour modifier la vitesse initiale"},
    {"angini", 2, "Cliquez pour modifier l'angle initial"},
    {"pesanteur", 3, "Cliquez pour modifier la valeur du champ de pesanteur"},
    {"masseb", 4, "Cliquez pour modifier la masse du boulet"},
    {"dt", 5, "Cliquez pour modifier l'intervalle de temps"},
}};

constexpr float kBarHeight = 26;      // pixels, room for the 22-pixel name pictures
constexpr float kMinPanelWidth = 10;  // pixels

}  // namespace

StatusBar makeStatusBar(const TextMetrics& metrics, float twipsPerPixel)
{
    StatusBar bar(metrics, twipsPerPixel);
    bar.Height = kBarHeight * twipsPerPixel;
    Panel help;
    help.Bevel = Bevel::Inset;
    help.MinWidth = kMinPanelWidth * twipsPerPixel;
    bar.Panels.push_back(help);
    for (const PanelDesign& design : kParameterPanels) {
        Panel panel;
        panel.Key = design.key;
        panel.ToolTipText = design.toolTip;
        panel.Picture = Picture{PictureSet::PanelNames, design.picture};
        panel.Bevel = Bevel::Raised;
        panel.FitsContents = true;
        panel.MinWidth = kMinPanelWidth * twipsPerPixel;
        bar.Panels.push_back(panel);
    }
    bar.SetText(1, "Aide en ligne: F1");
    return bar;
}

}  // namespace pimo
