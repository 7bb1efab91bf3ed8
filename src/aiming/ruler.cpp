// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aiming/ruler.h"

#include <cmath>
#include <optional>

#include "range/dot_stamp.h"
#include "range/launches.h"
#include "range/target.h"
#include "ui/number_text.h"

namespace pimo {

namespace {

double distanceBetween(ScenePoint a, ScenePoint b)
{
    return std::hypot(b.x - a.x, b.z - a.z);
}

// The bullseye painted on the target's gate, the place a pupil aims at.
ScenePoint targetCentre(const Canon& canon)
{
    return {canon.Cible.Left + kBullseyeRight, canon.Cible.Top - kBullseyeDown};
}

// The nearest candidate within reach wins; a dot ties the muzzle or the
// target only when nearer.
struct Nearest {
    ScenePoint pointer;
    std::optional<RulerEnd> end;
    double distance = kRulerSnapReach;

    void offer(ScenePoint point, RulerSnap snap)
    {
        const double d = distanceBetween(pointer, point);
        if (d <= distance && (!end || d < distance)) {
            end = RulerEnd{point, snap};
            distance = d;
        }
    }
};

// A tenth of a metre, the finest a pupil reads on a scene of pixels as
// large as metres; never "-0".
std::string metres(double value, const Canon& canon)
{
    const double tenths = std::round(value * 10) / 10;
    return numberText(tenths == 0 ? 0.0 : tenths, canon.ports.locale.DecimalSeparator()) + " m";
}

}  // namespace

RulerEnd snapRulerEnd(const Canon& canon, ScenePoint pointer)
{
    Nearest nearest{.pointer = pointer, .end = std::nullopt};
    nearest.offer(muzzlePoint(canon), RulerSnap::Muzzle);
    if (canon.Cible.Visible) {
        nearest.offer(targetCentre(canon), RulerSnap::Target);
    }
    // The grid's cells are wider than the reach: the dots near the pointer are all there.
    canon.dotGrid.forEachNear(pointer, [&](std::int16_t member) {
        if (member <= canon.BallIndex && canon.boulet.IsLoaded(member) &&
            canon.boulet[member].Visible) {
            nearest.offer(dotCentre(canon.boulet[member]), RulerSnap::Dot);
        }
    });
    return nearest.end.value_or(RulerEnd{pointer, RulerSnap::None});
}

RulerReading rulerReading(const RulerState& ruler)
{
    const double dx = ruler.to.point.x - ruler.from.point.x;
    const double dz = ruler.to.point.z - ruler.from.point.z;
    return {dx, dz, std::hypot(dx, dz)};
}

std::array<std::string, 3> rulerTexts(const Canon& canon)
{
    const RulerReading reading = rulerReading(canon.ruler);
    return {"Δx = " + metres(reading.dx, canon), "Δz = " + metres(reading.dz, canon),
            "d = " + metres(reading.distance, canon)};
}

void toggleRuler(Canon& canon)
{
    if (canon.ruler.shown) {
        hideRuler(canon);
    } else {
        canon.ruler.shown = true;
    }
}

void hideRuler(Canon& canon)
{
    canon.ruler = RulerState{};
}

void Ruler_MouseDown(Canon& canon, float x, float z)
{
    RulerState& ruler = canon.ruler;
    // A second button pressed after the ruler went away lays nothing.
    if (!ruler.shown) {
        return;
    }
    ruler.from = snapRulerEnd(canon, {x, z});
    ruler.to = ruler.from;
    ruler.measuring = true;
    ruler.laid = true;
}

void Ruler_MouseMove(Canon& canon, float x, float z)
{
    // The arrow, whatever hand the drags showed before the ruler came.
    canon.Fond.Pointer.MousePointer = MousePointer::Default;
    if (canon.ruler.measuring) {
        canon.ruler.to = snapRulerEnd(canon, {x, z});
    }
}

void Ruler_MouseUp(Canon& canon)
{
    canon.ruler.measuring = false;
}

}  // namespace pimo
