// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/legend.h"

#include "range/constants.h"
#include "range/ideal_path.h"
#include "range/keys.h"
#include "results/legend_line.h"

namespace pimo {

void AddLegendLine(Canon& canon)
{
    const std::int16_t linesBefore = canon.LegendLines;
    canon.LegendLines = static_cast<std::int16_t>(linesBefore + 1);
    const float y0 = canon.LegendY + kLegendLineSpacing * linesBefore;
    // Each line grows the canvas by more than the last, which keeps every line inside it.
    canon.Legende.Height += kLegendLineSpacing * linesBefore;
    // 0 first, so that the change handler runs with 10 even when the bar stood at 10.
    canon.VScrolleg.SetValue(0);
    canon.VScrolleg.SetValue(10);

    Shape& swatch = canon.bouletlegend.Load(canon.ShotCount);
    swatch.Left = canon.LegendX;
    swatch.Top = y0;
    swatch.FillColor = paletteColor(canon.ShotColor);
    swatch.BorderColor = swatch.FillColor;
    swatch.Visible = true;

    printLegendLine(canon, y0, canon.ShotCount, canon.ShotColor);
}

void followFlightTick(Canon& canon, const FlightTick& tick)
{
    if (tick.shotEnded && tick.traced) {
        AddLegendLine(canon);
        ++canon.ShotColor;
    }
}

void PrintLegendLines(Canon& canon)
{
    canon.Legende.Cls();
    for (std::int16_t line = 1; line <= canon.LegendLines; ++line) {
        printLegendLine(canon, canon.LegendY + kLegendLineSpacing * static_cast<float>(line - 1),
                        line, static_cast<std::int16_t>(line - 1));
    }
}

void VScrolleg_Change(Canon& canon)
{
    // A whole product, divided in floating point: each step of the bar lifts
    // the canvas by a tenth of the distance from the first line to the last.
    const int lift =
        (canon.LegendLines - 1) * static_cast<int>(kLegendLineSpacing) * canon.VScrolleg.Value();
    canon.Legende.Top = -static_cast<float>(lift) / 10;
}

void condiniCommand(Canon& canon)
{
    Toolbar& toolbar = canon.Toolbar1;
    Button& placeholder = toolbar.button(keys::kPlacelegende);
    Button& condini = toolbar.button(keys::kCondini);
    if (canon.FLegende.Visible) {
        canon.FLegende.Visible = false;
        placeholder.Visible = false;
        condini.Value = 0;
    } else {
        placeholder.Visible = true;
        canon.FLegende.Visible = true;
        condini.Value = 1;
    }
    showIdealPaths(canon, canon.FLegende.Visible);
    if (canon.TraceMode) {
        toolbar.button(keys::kTrace).Value = 1;
    }
    if (canon.Graphefond.Visible) {
        toolbar.button(keys::kGraphes).Value = 1;
    }
}

}  // namespace pimo
