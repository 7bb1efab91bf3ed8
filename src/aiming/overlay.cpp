// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aiming/overlay.h"

#include <cmath>
#include <vector>

#include "aiming/vector_tip.h"
#include "range/constants.h"
#include "range/keys.h"
#include "range/launches.h"

namespace pimo {

namespace {

constexpr double kAxisEndX = 740;
constexpr double kAxisEndZ = 415;
constexpr double kBarb = 3;  // along and across, for the fixed arrowheads
constexpr float kNameXLeft = 735;
constexpr float kNameZOffset = 7;
constexpr float kNameZTop = kSceneHeight;

constexpr double kHeadLength = 4;
constexpr double kHeadHalfAngle = 45;  // degrees
constexpr double kCaptionOffset = 3;

constexpr double kArcRadius = 20;
constexpr double kFineStep = 0.05;
constexpr double kCoarseStep = 0.2;
constexpr double kFineStepsBelow = 0.1;  // radians
constexpr float kAlphaOffset = 10;

void place(Line& line, ScenePoint from, ScenePoint to)
{
    line.X1 = static_cast<float>(from.x);
    line.Y1 = static_cast<float>(from.z);
    line.X2 = static_cast<float>(to.x);
    line.Y2 = static_cast<float>(to.z);
}

void showLine(Line& line, ScenePoint from, ScenePoint to)
{
    place(line, from, to);
    line.Visible = true;
}

void setFreeEnd(Line& line, ScenePoint end)
{
    line.X2 = static_cast<float>(end.x);
    line.Y2 = static_cast<float>(end.z);
}

void drawAxes(Canon& canon, ScenePoint m)
{
    const ScenePoint xEnd{kAxisEndX, m.z};
    place(canon.Linex, m, xEnd);
    showLine(canon.fgx, xEnd, {xEnd.x - kBarb, xEnd.z + kBarb});
    showLine(canon.fdx, xEnd, {xEnd.x - kBarb, xEnd.z - kBarb});
    canon.Legaxex.Left = kNameXLeft;
    canon.Legaxex.Top = static_cast<float>(m.z);
    canon.Legaxex.Visible = true;

    const ScenePoint zEnd{m.x, kAxisEndZ};
    place(canon.Linez, m, zEnd);
    showLine(canon.fgz, zEnd, {zEnd.x - kBarb, zEnd.z - kBarb});
    showLine(canon.fdz, zEnd, {zEnd.x + kBarb, zEnd.z - kBarb});
    canon.legaxez.Left = static_cast<float>(m.x) + kNameZOffset;
    canon.legaxez.Top = kNameZTop;
    canon.legaxez.Visible = true;

    canon.Linex.Visible = true;
    canon.Linez.Visible = true;
}

// One dot of the arc: its corner's offset from M, and the angle of the dot
// before it (0 before the first), which must be below alpha for it to be made.
struct ArcDot {
    double angleBefore;
    double dx;
    double dz;
};

// The dots stand where they do whatever the angle, which only decides where
// the arc stops; they are worked out once, along the whole quarter circle.
std::vector<ArcDot> quarterCircle()
{
    std::vector<ArcDot> dots;
    double dx = kArcRadius;
    double dz = 0;
    double s = 0;
    while (dx > 0) {
        const double reached = std::atan(dz / dx);
        s += reached >= kFineStepsBelow ? kCoarseStep : kFineStep;
        dx = kArcRadius - s;
        dz = std::sqrt(std::abs(kArcRadius * kArcRadius - dx * dx));
        dots.push_back({reached, dx, dz});
    }
    return dots;
}

const std::vector<ArcDot> kQuarterCircle = quarterCircle();

void drawArc(Canon& canon, ScenePoint m)
{
    for (const ArcDot& arcDot : kQuarterCircle) {
        if (!(arcDot.angleBefore < canon.launch.alpha)) {
            break;
        }
        ++canon.ArcDotCount;
        // A new member already stands in front of the arc layer, under the vector.
        Shape& dot = canon.Pa.Load(canon.ArcDotCount);
        dot.Top = static_cast<float>(m.z + arcDot.dz);
        dot.Left = static_cast<float>(m.x + arcDot.dx);
        dot.Visible = true;
    }
}

}  // namespace

void axesCommand(Canon& canon)
{
    Button& axes = canon.Toolbar1.button(keys::kAxes);
    if (canon.AxesShown) {
        canon.AxesShown = false;
        HideOverlay(canon);
        axes.Value = 0;
    } else {
        canon.AxesShown = true;
        DrawOverlay(canon);
        axes.Value = 1;
    }
}

void DrawVoVector(Canon& canon)
{
    const ScenePoint m = muzzlePoint(canon);
    const ScenePoint tip = tipPoint(canon);
    showLine(canon.Vio, m, tip);

    place(canon.fdvo, tip, tip);
    place(canon.fgvo, tip, tip);
    if (canon.Vox > 0 && canon.Voz > 0) {
        PlaceVoArrowHead(canon, kHeadLength, kHeadHalfAngle);
    } else {
        setFreeEnd(canon.fdvo, {tip.x - kBarb, tip.z - kBarb});
        setFreeEnd(canon.fgvo, {tip.x - kBarb, tip.z + kBarb});
    }
    canon.fdvo.Visible = true;
    canon.fgvo.Visible = true;

    Label& caption = canon.LegVo;
    caption.Left = canon.fdvo.X2 + static_cast<float>(kCaptionOffset);
    caption.Top = canon.fdvo.Y2 - static_cast<float>(kCaptionOffset);
    caption.Visible = true;

    // The bar over "Vo", ending in a right-pointing arrow: the notation of a vector.
    const ScenePoint barStart{caption.Left, caption.Top};
    const ScenePoint barEnd{caption.Left + caption.Width - kBarb, caption.Top};
    showLine(canon.vect, barStart, barEnd);
    showLine(canon.vectd, barEnd, {barEnd.x - kBarb, barEnd.z - kBarb});
    showLine(canon.vectg, barEnd, {barEnd.x - kBarb, barEnd.z + kBarb});
}

void PlaceVoArrowHead(Canon& canon, double headLength, double headHalfAngle)
{
    const ScenePoint m = muzzlePoint(canon);
    const double halfAngle = radiansOf(headHalfAngle);
    const double slope = canon.Voz / canon.Vox;
    const double length = std::sqrt(canon.Vox * canon.Vox + canon.Voz * canon.Voz);
    // F, the foot of the barbs, lies on the shaft `back` short of the tip.
    const double back = headLength * std::cos(halfAngle);
    const double footX = std::sqrt((back - length) * (back - length) / (slope * slope + 1));
    const double footDistance = std::sqrt(footX * footX + (footX * slope) * (footX * slope));
    // Where the perpendicular to the shaft through F crosses the vertical through M.
    const double crossing = footDistance / std::cos(canon.launch.alpha) / slope;
    const double across = headLength * std::sin(halfAngle);
    const double spread = std::sqrt(across * across / (1 / (slope * slope) + 1));

    const auto onPerpendicular = [&](double x) {
        return ScenePoint{m.x + x, m.z + crossing - x / slope};
    };
    setFreeEnd(canon.fdvo, onPerpendicular(footX + spread));
    setFreeEnd(canon.fgvo, onPerpendicular(footX - spread));
}

void DrawOverlay(Canon& canon)
{
    const ScenePoint m = muzzlePoint(canon);
    drawAxes(canon, m);
    DrawVoVector(canon);

    canon.ArcDotCount = 0;
    if (!(canon.launch.alpha > 0)) {
        return;
    }
    drawArc(canon, m);

    const Shape& middle = canon.Pa[static_cast<std::int16_t>(canon.ArcDotCount / 2)];
    canon.Legalpha.Left = middle.Left + kAlphaOffset;
    canon.Legalpha.Top = middle.Top + kAlphaOffset;
    canon.Legalpha.Visible = true;
}

void HideOverlay(Canon& canon)
{
    for (Line* line :
         {&canon.Linex, &canon.Linez, &canon.fgx, &canon.fdx, &canon.fgz, &canon.fdz, &canon.Vio,
          &canon.fdvo, &canon.fgvo, &canon.vect, &canon.vectd, &canon.vectg}) {
        line->Visible = false;
    }
    for (Label* label : {&canon.Legaxex, &canon.legaxez, &canon.LegVo}) {
        label->Visible = false;
    }
    for (std::int16_t dot = 1; dot <= canon.ArcDotCount; ++dot) {
        canon.Pa.Unload(dot);
    }
    canon.Legalpha.Visible = false;
}

bool arcDotsInStep(const Canon& canon)
{
    const std::int16_t dots = canon.AxesShown ? canon.ArcDotCount : std::int16_t{0};
    return canon.Pa.highestIndex() == dots &&
           canon.Pa.loadedCount() == static_cast<std::size_t>(dots) + 1;
}

}  // namespace pimo
