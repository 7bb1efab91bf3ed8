// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/undo_erase.h"

#include <string_view>

#include "range/constants.h"
#include "range/dot_stamp.h"
#include "range/ideal_path.h"
#include "range/keys.h"
#include "results/legend.h"

namespace pimo {

namespace {

void stopFlight(Canon& canon)
{
    canon.TimeB.Enabled = false;
    Button& feu = canon.Toolbar1.button(keys::kFeu);
    feu.Value = 0;
    feu.Enabled = true;
}

// Nothing left to show, erase or plot: the legend goes with its place in the toolbar.
void closeEmptyLegend(Canon& canon)
{
    Toolbar& toolbar = canon.Toolbar1;
    for (const std::string_view key : {keys::kEffacer, keys::kGraphes, keys::kCondini}) {
        toolbar.button(key).Enabled = false;
    }
    toolbar.button(keys::kCondini).Value = 0;
    toolbar.button(keys::kPlacelegende).Visible = false;
    canon.FLegende.Visible = false;
}

// The legend without its last line: the colour of the shot taken away is the next one's.
void removeLastLegendLine(Canon& canon)
{
    if (canon.LegendLines == 1) {
        canon.Legende.Cls();
        canon.LegendLines = 0;
        closeEmptyLegend(canon);
        canon.ShotColor = 0;
    } else {
        --canon.LegendLines;
        // Adding line n grew the canvas by 500 x (n - 1); this gives exactly that back.
        canon.Legende.Height -= kLegendLineSpacing * canon.LegendLines;
        // The line's text goes too, so that the next line is never printed over it.
        PrintLegendLines(canon);
        canon.VScrolleg.SetValue(0);
        canon.VScrolleg.SetValue(10);
        --canon.ShotColor;
    }
    canon.bouletlegend.Unload(canon.ShotCount);
}

// The last shot fired goes: its dots, its record entry.
void removeLastShot(Canon& canon)
{
    for (int i = canon.ShotFirstBall + 1; i <= canon.BallIndex; ++i) {
        const auto member = static_cast<std::int16_t>(i);
        canon.dotGrid.remove(member, dotCentre(canon.boulet[member]));
        canon.boulet.Unload(member);
    }
    --canon.ShotCount;
    canon.shots.pop_back();
    canon.BallIndex = canon.ShotFirstBall;
    Button& trace = canon.Toolbar1.button(keys::kTrace);
    trace.Enabled = true;
    trace.Value = 1;
    drawIdealPaths(canon);
}

}  // namespace

void undoCommand(Canon& canon)
{
    if (!canon.TraceMode) {
        stopFlight(canon);
        canon.Toolbar1.button(keys::kTrace).Enabled = true;
        canon.boulet.edit(0).Visible = false;
    } else if (canon.TimeB.Enabled) {
        // The shot is on record but has no legend line yet.
        stopFlight(canon);
        removeLastShot(canon);
    } else {
        removeLastLegendLine(canon);
        removeLastShot(canon);
    }
    canon.Toolbar1.button(keys::kAnnuler).Enabled = false;
}

void eraseCommand(Canon& canon)
{
    for (int i = 1; i <= canon.BallIndex; ++i) {
        canon.boulet.Unload(static_cast<std::int16_t>(i));
    }
    canon.dotGrid.clear();
    canon.dotStamps.clear();
    for (int i = 1; i <= canon.ShotCount; ++i) {
        canon.bouletlegend.Unload(static_cast<std::int16_t>(i));
    }
    canon.Cible.Picture = Picture{PictureSet::Mediacanon, 2};
    canon.Cible.Visible = true;

    if (canon.TraceMode) {
        canon.Toolbar1.button(keys::kTrace).Value = 1;
    }
    closeEmptyLegend(canon);
    canon.Toolbar1.button(keys::kAnnuler).Enabled = false;
    canon.Legende.Cls();
    canon.Legende.Height = canon.FLegende.Height;
    canon.Legende.Top = 0;

    canon.ShotCount = 0;
    canon.shots.clear();
    canon.ShotColor = 0;
    canon.LegendLines = 0;
    canon.BallIndex = 0;
    // The last shot's dots are gone with the others; its first dot cannot lie above none.
    canon.ShotFirstBall = 0;
    canon.HasTraces = false;
    canon.Cible.Visible = true;
    drawIdealPaths(canon);
}

}  // namespace pimo
