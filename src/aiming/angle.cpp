// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aiming/angle.h"

#include <cmath>
#include <optional>

#include "aiming/drag_handle.h"
#include "aiming/grab_boxes.h"
#include "aiming/overlay.h"
#include "range/constants.h"
#include "range/form_load.h"
#include "range/keys.h"
#include "range/parameter_designs.h"
#include "ui/number_text.h"

namespace pimo {

namespace {

constexpr float kBandWidth = 45;   // twips, 3 pixels
constexpr float kLevelFrom = 810;  // twips: right of this the cannon lies flat

const PointerShape kGripReady{MousePointer::Custom, Picture{PictureSet::Pointeur, 2}};

// The cannon position whose band holds `x`, tested from 0° upward; none on a
// band edge or left of the picture.
std::optional<std::int16_t> bandAt(float x)
{
    if (x > kLevelFrom) {
        return 0;
    }
    const auto last = static_cast<std::int16_t>(rangeOf(Parameter::Angle).highest);
    for (std::int16_t position = 1; position <= last; ++position) {
        const float right = kLevelFrom + kBandWidth - kBandWidth * position;
        if (x > right - kBandWidth && x < right) {
            return position;
        }
    }
    return std::nullopt;
}

bool onGrabBox(const Canon& canon, float x, float y)
{
    return kGrabBoxes[static_cast<std::size_t>(canon.AngleIndex)].contains(x, y);
}

}  // namespace

void ApplyAngle(Canon& canon)
{
    canon.launch.alpha = radiansOf(canon.AngleIndex * kDegreesPerPosition);
    setPicture(canon.ICanon,
               Picture{PictureSet::Canons, static_cast<std::int16_t>(canon.AngleIndex + 1)}, 1);
    canon.StatusBar1.SetText(keys::kAngini, numberText(degreesOf(canon.launch.alpha),
                                                       canon.ports.locale.DecimalSeparator()));
    FitStatusPanel(canon);
    const VelocityComponents vector = initialVelocity(canon.launch);
    canon.Vox = vector.Vox;
    canon.Voz = vector.Voz;
    if (canon.AxesShown) {
        HideOverlay(canon);
        DrawOverlay(canon);
    }
}

void ICanon_MouseDown(Canon& canon, float x, float y)
{
    grabHandle(canon, onGrabBox(canon, x, y), canon.DraggingCannon);
}

void ICanon_MouseMove(Canon& canon, float x, float y)
{
    // The cannon, and so the muzzle point, stays put while a ball flies.
    if (canon.TimeB.Enabled) {
        return;
    }
    PointerShape& pointer = canon.ICanon.Pointer;
    showHandOver(pointer, onGrabBox(canon, x, y), kGripReady);
    if (!canon.DraggingCannon) {
        return;
    }
    pointer = kGripReady;
    if (const std::optional<std::int16_t> position = bandAt(x)) {
        canon.AngleIndex = *position;
        ApplyAngle(canon);
    }
}

void ICanon_MouseUp(Canon& canon)
{
    canon.DraggingCannon = false;
    canon.ICanon.Pointer.MousePointer = MousePointer::Default;
}

}  // namespace pimo
