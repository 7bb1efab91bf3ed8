// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "range/canon.h"

#include <utility>

#include "range/designs.h"
#include "range/flight_clock.h"
#include "range/scene_layers.h"
#include "ui/units.h"

namespace pimo {

namespace {

// Builds the scene window's controls in their starting state. Small helpers make the shapes, lines
// and labels that the constructor's initialiser list hands to the members; its body then sets what
// the helpers leave open, puts the windowless controls into their picture boxes and gives the
// timers their intervals. The boxes receive the addresses of members of the same Canon, which fits
// with its being neither copied nor assigned.
const Font kLegendFont{"MS Sans Serif", 9.75F, true};
const Font kOverlayFont{"Times New Roman", 12, true};

// Width and height are equal, so one size serves as the diameter. The legend's balls use the
// default layer, while the shot dots pass their own.
Shape circleOf(float size, SceneLayer layer = SceneLayer::Landscape)
{
    Shape shape;
    shape.Layer = layerOf(layer);
    shape.Kind = ShapeKind::Circle;
    shape.Width = size;
    shape.Height = size;
    return shape;
}

// The rim sets a shot's dot apart from the legend's balls, which come from circleOf alone.
Shape dotTemplate(float size)
{
    Shape dot = circleOf(size, SceneLayer::Shots);
    dot.Rim = ShapeRim{};
    return dot;
}

Shape arcDotTemplate(float size)
{
    Shape dot;
    dot.Layer = layerOf(SceneLayer::Arc);
    dot.Kind = ShapeKind::Square;
    dot.Width = size;
    dot.Height = size;
    dot.BorderColor = colors::kBlue;
    dot.FillColor = colors::kRed;
    return dot;
}

Line lineOf(Color color, SceneLayer layer)
{
    Line line;
    line.Layer = layerOf(layer);
    line.BorderColor = color;
    return line;
}

Label labelOf(std::string caption, Font font, Color color, SceneLayer layer = SceneLayer::Landscape)
{
    Label label;
    label.Layer = layerOf(layer);
    label.Caption = std::move(caption);
    label.Font = std::move(font);
    label.ForeColor = color;
    return label;
}

// Expands to one dialog per entry of the design table, in the table's order. That order must match
// Parameter, because Canon's named references, such as dialogVo, pick their dialog by indexOf. The
// array's length must equal kParameterCount, or the member could not be initialised from it.
template <std::size_t... Index>
std::array<ParameterDialog, sizeof...(Index)> makeDialogs(const TextMetrics& metrics,
                                                          std::index_sequence<Index...>)
{
    return {{ParameterDialog(kParameterDialogDesigns[Index], metrics)...}};
}

}  // namespace

// Members are initialised in the order the class declares them, not the order of this list.
// Legende must stay declared before bouletlegend, and Fond before boulet and Pa, since each of
// those arrays is given its box on construction. Sizes inside Fond are divided by kTwipsPerPixel
// to turn twips into scene units; the legend's 105 stays in twips.
Canon::Canon(Ports ports_)
    : ports(ports_),
      Toolbar1(makeToolbar()),
      bouletlegend(Legende, circleOf(105)),
      VScrolleg(Orientation::Vertical, 0, 10, 1, 1, 0),
      StatusBar1(makeStatusBar(ports_.textMetrics)),
      boulet(Fond, dotTemplate(100 / kTwipsPerPixel)),
      Pa(Fond, arcDotTemplate(25 / kTwipsPerPixel)),
      Vio(lineOf(colors::kRed, SceneLayer::Vector)),
      fdvo(lineOf(colors::kRed, SceneLayer::Vector)),
      fgvo(lineOf(colors::kRed, SceneLayer::Vector)),
      vect(lineOf(colors::kRed, SceneLayer::Vector)),
      vectd(lineOf(colors::kRed, SceneLayer::Vector)),
      vectg(lineOf(colors::kRed, SceneLayer::Vector)),
      Linex(lineOf(colors::kBlack, SceneLayer::Axes)),
      Linez(lineOf(colors::kBlack, SceneLayer::Axes)),
      fdx(lineOf(colors::kBlack, SceneLayer::Axes)),
      fgx(lineOf(colors::kBlack, SceneLayer::Axes)),
      fdz(lineOf(colors::kBlack, SceneLayer::Axes)),
      fgz(lineOf(colors::kBlack, SceneLayer::Axes)),
      LegVo(labelOf("Vo", Font{"Times New Roman", 9.75F, true}, colors::kRed, SceneLayer::Vector)),
      Legaxex(labelOf("x", kOverlayFont, colors::kBlack, SceneLayer::Axes)),
      legaxez(labelOf("z", kOverlayFont, colors::kBlack, SceneLayer::Axes)),
      Legalpha(labelOf("a", Font{"Symbol", 12, true}, colors::kBlue, SceneLayer::Arc)),
      Oleg(labelOf("0", Font{"MS Sans Serif", 8.25F, true}, colors::kBlack)),
      dialogs(makeDialogs(ports_.textMetrics,
                          std::make_index_sequence<kParameterDialogDesigns.size()>()))
{
    FLegende.BackColor = colors::kWhite;
    FLegende.Font = kLegendFont;
    Legende.BackColor = colors::kWindow;
    Legende.BorderStyle = BorderStyle::None;
    Legende.Font = kLegendFont;

    // This assignment replaces the whole label, so the alignment and visibility have to be set
    // after it.
    Titre = labelOf("", Font{"Comic Sans MS", 14.25F, true, false, true}, colors::kBlack);
    Titre.Alignment = Alignment::Center;
    Titre.Visible = true;

    Fond.BorderStyle = BorderStyle::None;
    // The box starts hidden although the cannon and the target in it are marked visible: each
    // control carries its own flag.
    Fond.Visible = false;
    ICanon.Visible = true;
    Cible.Visible = true;

    Legaxex.Alignment = Alignment::Center;
    legaxez.Alignment = Alignment::Center;
    // Labels that size themselves take the size of their design caption.
    for (Label* label : {&Legaxex, &legaxez, &Legalpha}) {
        // Measures the caption in the label's font, so both must be set by now, as the initialiser
        // list has done.
        autoSize(*label, ports.textMetrics, 1);
    }
    // This label does not size itself, so it gets a fixed square of 255 twips, converted to scene
    // units.
    LegVo.Width = 255 / kTwipsPerPixel;
    LegVo.Height = 255 / kTwipsPerPixel;
    Oleg.Alignment = Alignment::Center;
    Oleg.Visible = true;

    Graphefond.Visible = false;
    graph.BackColor = colors::kWindow;
    xleg.Visible = true;
    zleg.Visible = true;

    // The windowless controls of each picture box, in their design order.
    Fond.Add(&ICanon);
    Fond.Add(&Cible);
    for (Line* line :
         {&Vio, &fdvo, &fgvo, &vect, &vectd, &vectg, &Linex, &Linez, &fdx, &fgx, &fdz, &fgz}) {
        Fond.Add(line);
    }
    for (Label* label : {&LegVo, &Legaxex, &legaxez, &Legalpha}) {
        Fond.Add(label);
    }
    // Only these three go into Graphefond here; graph is a picture box of its own and is not
    // added.
    Graphefond.Add(&xleg);
    Graphefond.Add(&zleg);
    Graphefond.Add(&Oleg);

    // Intervals are in milliseconds, as TimerDriver passes them unchanged to QTimer: 1000 is one
    // second, 700 is 0.7 seconds. No timer is started here.
    TimeB.Interval = kFlightTickInterval;
    Timexplo.Interval = kExplosionInterval;
    timequit1.Interval = 1000;
    Timequit2.Interval = 1000;
    limitFlash.Interval = 700;
}

}  // namespace pimo
