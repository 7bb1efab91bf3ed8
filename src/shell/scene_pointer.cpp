// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/scene_pointer.h"

#include "aiming/angle.h"
#include "aiming/ruler.h"
#include "aiming/vector_drag.h"
#include "ui/units.h"

namespace pimo {

namespace {

// Twips on the form of a point of the scene: one scene unit is one pixel.
bool covers(const PictureBox& box, const Canon& canon, float x, float z)
{
    const float formX = canon.Fond.Left + x * kTwipsPerPixel;
    const float formY = canon.Fond.Top + (canon.Fond.ScaleTop - z) * kTwipsPerPixel;
    return box.Visible && formX >= box.Left && formX < box.Left + box.Width && formY >= box.Top &&
           formY < box.Top + box.Height;
}

// The windows laid over the scene take the pointer where they lie.
bool onScene(const Canon& canon, float x, float z)
{
    const PictureBox& scene = canon.Fond;
    if (!scene.Visible || canon.helpShown || x < 0 || x >= scene.ScaleWidth || z < 0 ||
        z >= scene.ScaleTop) {
        return false;
    }
    if (covers(canon.Graphefond, canon, x, z)) {
        return false;
    }
    for (const ParameterDialog& dialog : canon.dialogs) {
        if (covers(dialog.box, canon, x, z)) {
            return false;
        }
    }
    return true;
}

// The press, motion and release handlers of one control.
struct PointerHandlers {
    void (*down)(Canon&, float, float);
    void (*move)(Canon&, float, float);
    void (*up)(Canon&);
};
constexpr PointerHandlers kSceneHandlers{Fond_MouseDown, Fond_MouseMove, Fond_MouseUp};
constexpr PointerHandlers kCannonHandlers{ICanon_MouseDown, ICanon_MouseMove, ICanon_MouseUp};
constexpr PointerHandlers kRulerHandlers{Ruler_MouseDown, Ruler_MouseMove, Ruler_MouseUp};

const PointerHandlers& handlersOf(SceneControl control)
{
    switch (control) {
        case SceneControl::ICanon:
            return kCannonHandlers;
        case SceneControl::Ruler:
            return kRulerHandlers;
        case SceneControl::Fond:
            break;
    }
    return kSceneHandlers;
}

void handle(Canon& canon, const ScenePointer& event)
{
    // The cannon's handlers take twips on its picture, the scene's its own units.
    const bool cannon = canon.pointerOn == SceneControl::ICanon;
    const PointerHandlers& handlers = handlersOf(canon.pointerOn);
    const CannonPoint onPicture = cannonPoint(canon, event.x, event.z);
    const float x = cannon ? onPicture.x : event.x;
    const float y = cannon ? onPicture.y : event.z;
    switch (event.action) {
        case PointerAction::Press:
            handlers.down(canon, x, y);
            break;
        case PointerAction::Move:
            handlers.move(canon, x, y);
            break;
        case PointerAction::Release:
            handlers.up(canon);
            break;
    }
}

}  // namespace

CannonPoint cannonPoint(const Canon& canon, float x, float z)
{
    const Image& cannon = canon.ICanon;
    return {(x - cannon.Left) * kTwipsPerPixel, (cannon.Top - z) * kTwipsPerPixel};
}

bool onCannon(const Canon& canon, float x, float z)
{
    const Image& cannon = canon.ICanon;
    return cannon.Visible && x >= cannon.Left && x < cannon.Left + cannon.Width &&
           z <= cannon.Top && z > cannon.Top - cannon.Height;
}

void routeScenePointer(Canon& canon, const ScenePointer& event)
{
    // A move with no button down follows a release that went elsewhere: the
    // control that held the pointer gets it first.
    if (event.action == PointerAction::Move && !event.buttonsHeld) {
        losePointer(canon);
    }
    if (!canon.pointerHeld) {
        // A release reaches only the control that took its press.
        if (event.action == PointerAction::Release || !onScene(canon, event.x, event.z)) {
            return;
        }
        // While shown, the ruler measures wherever the pointer presses, the cannon included.
        if (canon.ruler.shown) {
            canon.pointerOn = SceneControl::Ruler;
        } else {
            canon.pointerOn =
                onCannon(canon, event.x, event.z) ? SceneControl::ICanon : SceneControl::Fond;
        }
        canon.pointerHeld = event.action == PointerAction::Press;
    }
    handle(canon, event);
    if (event.action == PointerAction::Release && !event.buttonsHeld) {
        canon.pointerHeld = false;
    }
}

void losePointer(Canon& canon)
{
    if (canon.pointerHeld) {
        handle(canon, {PointerAction::Release, 0, 0, false});
        canon.pointerHeld = false;
    }
}

}  // namespace pimo
