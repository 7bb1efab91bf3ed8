// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "range/form_load.h"

#include <cmath>
#include <string>

#include "range/constants.h"
#include "range/field_titles.h"
#include "range/keys.h"
#include "range/launch_settings.h"
#include "range/muzzle_table.h"
#include "range/target.h"
#include "ui/number_text.h"

namespace pimo {

namespace {

// Brings the scene window to its start state, working from the screen size. The scene picture Fond
// is sized and placed first, because the title, the dialogs and the status panel are all
// positioned from its edges. The launch settings come next, then the velocity and panel texts
// derived from them, and the panel widths last. placeTitle and FitStatusPanel can be called again
// later, as they read only the current layout.
constexpr float kPlaceholderWidth = 6250;  // twips

// Sizes are in twips and each box is derived from the one around it. On a screen 15360 wide,
// Graphefond is 15180 and the graph 14680; starting at 300, the graph ends at 14980 and leaves 200
// free on its right.
void layOutGraphWindow(Canon& canon, float screenWidth, float screenHeight)
{
    const float tpp = kTwipsPerPixel;
    canon.Graphefond.Height = screenHeight - 1490;
    canon.Graphefond.Width = screenWidth - 180;
    canon.Graphefond.Left = 0;
    canon.Graphefond.Top = 650;

    PictureBox& graph = canon.graph;
    graph.Height = canon.Graphefond.Height - 500;
    graph.Width = canon.Graphefond.Width - 500;
    graph.Left = 300;
    graph.Top = 150;

    // The picture is set before the label is placed, because the centring reads the label's width.
    // The z name and the origin label below follow the same order with their own sizes.
    setPicture(canon.xleg, Picture{PictureSet::AxisNames, 1}, tpp);
    canon.xleg.Top = graph.Height + graph.Top + 20;
    canon.xleg.Left = graph.Width / 2 + graph.Left - canon.xleg.Width / 2;

    setPicture(canon.zleg, Picture{PictureSet::AxisNames, 2}, tpp);
    canon.zleg.Top = graph.Height / 2 + graph.Top - canon.zleg.Height / 2;
    canon.zleg.Left = 10;

    autoSize(canon.Oleg, canon.ports.textMetrics, tpp);
    canon.Oleg.Top = graph.Height + graph.Top;
    canon.Oleg.Left = graph.Left - 100;
}

// Lays the legend over the place a toolbar button holds open for it. The button gets its width
// first, lends its position to FLegende, and is hidden only after that position has been read.
void layOutLegend(Canon& canon)
{
    Button& placeholder = canon.Toolbar1.button(keys::kPlacelegende);
    placeholder.Width = kPlaceholderWidth;
    // This index must point to the same button as the key kPlacelegende. Nothing ties the two
    // together, so a change in the order of the toolbar's buttons has to be carried over here.
    constexpr std::size_t kPlaceholderIndex = 13;
    canon.FLegende.Width = placeholder.Width;
    canon.FLegende.Height = canon.Toolbar1.ButtonHeight + 50;
    canon.FLegende.Top = 0;
    canon.FLegende.Left = canon.Toolbar1.buttonLeft(kPlaceholderIndex);
    placeholder.Visible = false;

    canon.VScrolleg.Height = canon.FLegende.Height - 50;
    canon.VScrolleg.Width = 200;
    canon.VScrolleg.Top = 0;
    canon.VScrolleg.Left = canon.FLegende.Width - canon.VScrolleg.Width - 50;

    // The canvas stops where the scroll bar begins: 6250 - 200 - 50 gives 6000 for both its width
    // and the bar's Left.
    canon.Legende.Width = canon.FLegende.Width - canon.VScrolleg.Width - 50;
    canon.Legende.Height = canon.FLegende.Height;
    canon.Legende.Left = 0;
    canon.Legende.Top = 0;
    canon.FLegende.Visible = false;
}

// Panel 1 is left alone, as panels 2 to 6 hold the parameters. The angle is stored in radians and
// shown in degrees, and mb is shown times 1000, so 0.5 reads as 500.
void writeStartPanels(Canon& canon)
{
    const std::string separator = canon.ports.locale.DecimalSeparator();
    StatusBar& bar = canon.StatusBar1;
    bar.SetText(2, numberText(canon.launch.Vo, separator));
    bar.SetText(3, numberText(degreesOf(canon.launch.alpha), separator));
    bar.SetText(4, numberText(canon.launch.g, separator));
    bar.SetText(5, numberText(canon.launch.mb * 1000, separator));
    bar.SetText(6, numberText(canon.launch.dt, separator));
}

}  // namespace

void Form_Load(Canon& canon)
{
    const Display& display = canon.ports.display;
    const float screenWidth = display.ScreenWidth();
    const float screenHeight = display.ScreenHeight();
    const float tpp = kTwipsPerPixel;
    canon.ScaleWidth = screenWidth;
    canon.ScaleHeight = screenHeight;

    PictureBox& fond = canon.Fond;
    fond.Picture = Picture{PictureSet::Mediacanon, 1};
    const PixelSize landscape = pictureSize(fond.Picture);
    fond.Width = static_cast<float>(landscape.width) * tpp;
    fond.Height = static_cast<float>(landscape.height) * tpp;
    // The vertical scale is reversed so that z grows upward: the top edge is kSceneHeight and the
    // bottom edge 0. A shape's Top is therefore its highest z, and its lower edge is Top minus
    // Height.
    fond.Scale(0, kSceneHeight, kSceneWidth, 0);
    fond.Top = (screenHeight - fond.Height) / 2 + 200;
    fond.Left = (screenWidth - fond.Width) / 2 - 80;
    fond.Visible = true;

    layOutGraphWindow(canon, screenWidth, screenHeight);

    // Shapes inside Fond are measured in scene units, so the factor is 1 here instead of twips per
    // pixel.
    setPicture(canon.ICanon, Picture{PictureSet::Canons, 1}, 1);
    canon.ICanon.Top = 94;
    canon.ICanon.Left = 0;
    fond.SendToBack(canon.ICanon);
    canon.ICanon.Visible = true;

    setPicture(canon.Cible, Picture{PictureSet::Mediacanon, 2}, 1);
    canon.Cible.Top = kTargetTop;
    canon.Cible.Left = kTargetLeft;
    fond.SendToBack(canon.Cible);

    Toolbar& toolbar = canon.Toolbar1;
    toolbar.button(keys::kFeu).Image = 1;
    toolbar.button(keys::kTrace).Image = 2;
    toolbar.button(keys::kAxes).Image = 6;
    toolbar.button(keys::kGraphes).Image = 5;
    toolbar.button(keys::kCondini).Image = 4;
    toolbar.button(keys::kQuitter).Image = 7;
    toolbar.button(keys::kEffacer).Image = 3;
    toolbar.button(keys::kAnnuler).Image = 9;
    for (const std::string_view key :
         {keys::kEffacer, keys::kGraphes, keys::kCondini, keys::kAnnuler}) {
        toolbar.button(key).Enabled = false;
    }

    // The constant is passed because canon.launch is not filled until further down. fieldTitle
    // compares floats exactly, and this is the very value its table holds.
    placeTitle(canon, fieldTitle(kEarthField));

    // The top leaves out Fond's own top: the dialogs stand centred across the
    // scene but higher than its middle.
    for (ParameterDialog& dialog : canon.dialogs) {
        dialog.box.Top = (fond.Height - dialog.box.Height) / 2;
        dialog.box.Left = (fond.Width - dialog.box.Width) / 2 + fond.Left;
    }

    layOutLegend(canon);

    canon.MuzzleX = kMuzzleTableX;
    canon.MuzzleZ = kMuzzleTableZ;

    // The settings must be in place before initialVelocity and writeStartPanels, which both read
    // them.
    canon.launch = kStartSettings;
    canon.AngleIndex = 0;
    const VelocityComponents vector = initialVelocity(canon.launch);
    canon.Vox = vector.Vox;
    canon.Voz = vector.Voz;

    writeStartPanels(canon);
    FitStatusPanel(canon);

    canon.AxesShown = false;
    canon.DraggingVector = false;
    canon.TraceMode = false;
    canon.HasTraces = false;
    canon.LegendX = 100;
    canon.LegendY = 250;
    canon.LegendLines = 0;
    canon.ShotColor = 0;
    canon.ShotCount = 0;
}

// The caption is set before the sizing, and the sizing before the centring that uses the new
// width. With Fond 9000 wide at Left 3000, a title 4000 wide lands at 5500.
void placeTitle(Canon& canon, std::string_view caption)
{
    Label& title = canon.Titre;
    const PictureBox& fond = canon.Fond;
    title.Caption = std::string(caption);
    autoSize(title, canon.ports.textMetrics, kTwipsPerPixel);
    title.Top = fond.Top - 700;
    title.Left = (fond.Width - title.Width) / 2 + fond.Left;
}

// Panel 1 takes whatever the parameter panels leave. With Fond's right edge at 12000 and
// parameters adding up to 5000, it becomes 6950, and the six together end at 11950.
void FitStatusPanel(Canon& canon)
{
    StatusBar& bar = canon.StatusBar1;
    float parameters = 0;
    for (std::size_t index = 2; index <= 6; ++index) {
        parameters += bar.panel(index).Width;
    }
    bar.panel(1).Width = (canon.Fond.Left + canon.Fond.Width) - parameters - 50;
}

}  // namespace pimo
