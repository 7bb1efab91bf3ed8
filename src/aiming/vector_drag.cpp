// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aiming/vector_drag.h"

#include <algorithm>
#include <cmath>

#include "aiming/drag_handle.h"
#include "aiming/overlay.h"
#include "aiming/speed.h"
#include "aiming/vector_tip.h"
#include "range/launches.h"
#include "range/parameter_designs.h"

namespace pimo {

namespace {

constexpr double kTipHalfSide = 4;

const PointerShape kGrip{MousePointer::Custom, Picture{PictureSet::Pointeur, 3}};

// An 8 x 8 square round the tip, its edges outside.
bool onTip(const Canon& canon, double x, double y)
{
    const ScenePoint tip = tipPoint(canon);
    return x > tip.x - kTipHalfSide && x < tip.x + kTipHalfSide && y > tip.z - kTipHalfSide &&
           y < tip.z + kTipHalfSide;
}

double lengthOf(const VelocityComponents& vector)
{
    return std::sqrt(vector.Vox * vector.Vox + vector.Voz * vector.Voz);
}

}  // namespace

void Fond_MouseDown(Canon& canon, float x, float y)
{
    grabHandle(canon, onTip(canon, x, y), canon.DraggingVector);
}

void Fond_MouseMove(Canon& canon, float x, float y)
{
    // The speed stays put while a ball flies.
    if (canon.TimeB.Enabled) {
        return;
    }
    PointerShape& pointer = canon.Fond.Pointer;
    if (!canon.DraggingVector) {
        showHandOver(pointer, onTip(canon, x, y), kGrip);
        return;
    }
    pointer = kGrip;
    const ScenePoint m = muzzlePoint(canon);
    if (!(x > m.x && y > m.z)) {
        return;
    }
    // The tip stays on the line of fire, straight above or below the pointer.
    const double alpha = canon.launch.alpha;
    VelocityComponents vector{x - m.x, std::tan(alpha) * (x - m.x)};
    // The vector is as long as the speed dialog's slider allows, one unit per m/s.
    const ParameterRange& speeds = rangeOf(Parameter::Speed);
    const double length = lengthOf(vector);
    if (length <= speeds.lowest || length >= speeds.highest) {
        vector = componentsOf(length <= speeds.lowest ? speeds.lowest : speeds.highest, alpha);
    }
    // The length recomputed from the limited components can fall just short of
    // the lower limit, and the speed must stay within the slider's range.
    applySpeed(canon, std::max(std::floor(lengthOf(vector)), speeds.lowest), vector);
    DrawVoVector(canon);
}

void Fond_MouseUp(Canon& canon)
{
    canon.DraggingVector = false;
    canon.Fond.Pointer.MousePointer = MousePointer::Default;
}

}  // namespace pimo
