// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "range/canon.h"

#include <utility>

#include "range/designs.h"
#include "range/flight_clock.h"
#include "ui/units.h"

namespace pimo {

namespace {

const Font kLegendFont{"MS Sans Serif", 9.75F, true};
const Font kOverlayFont{"Times New Roman", 12, true};

Shape circleOf(float size)
{
    Shape shape;
    shape.Kind = ShapeKind::Circle;
    shape.Width = size;
    shape.Height = size;
    return shape;
}

Shape arcDotTemplate(float size)
{
    Shape dot;
    dot.Kind = ShapeKind::Square;
    dot.Width = size;
    dot.Height = size;
    dot.BorderColor = colors::kBlue;
    dot.FillColor = colors::kRed;
    return dot;
}

Line lineOf(Color color)
{
    Line line;
    line.BorderColor = color;
    return line;
}

Label labelOf(std::string caption, Font font, Color color)
{
    Label label;
    label.Caption = std::move(caption);
    label.Font = std::move(font);
    label.ForeColor = color;
    return label;
}

template <std::size_t... Index>
std::array<ParameterDialog, sizeof...(Index)> makeDialogs(const TextMetrics& metrics,
                                                          std::index_sequence<Index...>)
{
    return {{ParameterDialog(kParameterDialogDesigns[Index], metrics)...}};
}

}  // namespace

Canon::Canon(Ports ports_)
    : ports(ports_),
      Toolbar1(makeToolbar()),
      bouletlegend(Legende, circleOf(105)),
      VScrolleg(Orientation::Vertical, 0, 10, 1, 1, 0),
      StatusBar1(makeStatusBar(ports_.textMetrics)),
      boulet(Fond, circleOf(100 / kTwipsPerPixel)),
      Pa(Fond, arcDotTemplate(25 / kTwipsPerPixel)),
      Vio(lineOf(colors::kRed)),
      fdvo(lineOf(colors::kRed)),
      fgvo(lineOf(colors::kRed)),
      vect(lineOf(colors::kRed)),
      vectd(lineOf(colors::kRed)),
      vectg(lineOf(colors::kRed)),
      LegVo(labelOf("Vo", Font{"Times New Roman", 9.75F, true}, colors::kRed)),
      Legaxex(labelOf("x", kOverlayFont, colors::kBlack)),
      legaxez(labelOf("z", kOverlayFont, colors::kBlack)),
      Legalpha(labelOf("a", Font{"Symbol", 12, true}, colors::kBlue)),
      Oleg(labelOf("0", Font{"MS Sans Serif", 8.25F, true}, colors::kBlack)),
      dialogs(makeDialogs(ports_.textMetrics,
                          std::make_index_sequence<kParameterDialogDesigns.size()>()))
{
    FLegende.BackColor = colors::kWhite;
    FLegende.Font = kLegendFont;
    Legende.BackColor = colors::kWindow;
    Legende.BorderStyle = BorderStyle::None;
    Legende.Font = kLegendFont;

    Titre = labelOf("", Font{"Comic Sans MS", 14.25F, true, false, true}, colors::kBlack);
    Titre.Alignment = Alignment::Center;
    Titre.Visible = true;

    Fond.BorderStyle = BorderStyle::None;
    Fond.Visible = false;
    ICanon.Visible = true;
    Cible.Visible = true;

    Legaxex.Alignment = Alignment::Center;
    legaxez.Alignment = Alignment::Center;
    // Labels that size themselves take the size of their design caption.
    for (Label* label : {&Legaxex, &legaxez, &Legalpha}) {
        autoSize(*label, ports.textMetrics, 1);
    }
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
    Graphefond.Add(&xleg);
    Graphefond.Add(&zleg);
    Graphefond.Add(&Oleg);

    TimeB.Interval = kFlightTickInterval;
    Timexplo.Interval = kExplosionInterval;
    timequit1.Interval = 1000;
    Timequit2.Interval = 1000;
}

}  // namespace pimo
