// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/keyboard.h"

#include <algorithm>
#include <variant>

#include "aiming/angle.h"
#include "aiming/overlay.h"
#include "aiming/speed.h"
#include "commands/dialog_keys.h"
#include "conditions/help.h"
#include "conditions/parameter_dialogs.h"
#include "range/parameter_designs.h"
#include "range/toolbar_click.h"
#include "results/legend.h"

namespace pimo {

namespace {

constexpr double kSpeedStep = 1;
constexpr double kCtrlSpeedStep = 10;

bool isArrow(Key key)
{
    return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
}

// Up and right go towards the larger value, as on the scene.
int arrowSign(Key key)
{
    return key == Key::Up || key == Key::Right ? 1 : -1;
}

const CommandKey* commandOf(Key key, bool ctrl)
{
    const auto found =
        std::find_if(kCommandKeys.begin(), kCommandKeys.end(),
                     [key, ctrl](const CommandKey& c) { return c.key == key && c.ctrl == ctrl; });
    return found == kCommandKeys.end() ? nullptr : &*found;
}

// The same path as a click, so that a disabled or hidden button does nothing.
void clickButton(Canon& canon, std::string_view key)
{
    Toolbar1_ButtonClick(canon, canon.Toolbar1.button(key));
}

void turnCannon(Canon& canon, int positions)
{
    const ParameterRange& range = rangeOf(Parameter::Angle);
    const int wanted = std::clamp(canon.AngleIndex + positions, static_cast<int>(range.lowest),
                                  static_cast<int>(range.highest));
    if (wanted == canon.AngleIndex) {
        return;
    }
    canon.AngleIndex = static_cast<std::int16_t>(wanted);
    ApplyAngle(canon);
}

void changeSpeed(Canon& canon, double change)
{
    // The speed never leaves the range of its dialog's slider.
    const ParameterRange& range = rangeOf(Parameter::Speed);
    const double wanted = std::clamp(canon.launch.Vo + change, range.lowest, range.highest);
    if (wanted == canon.launch.Vo) {
        return;
    }
    applySpeed(canon, wanted);
    // The vector on screen, with the overlay or left alone by a drag, keeps the speed's length.
    if (canon.Vio.Visible) {
        DrawVoVector(canon);
    }
}

// The drags' guards: the cannon and the speed stay put while a ball flies, and
// nothing can change them while the graphs hide the parameter panels.
void aimKey(Canon& canon, Key key, bool ctrl)
{
    if (canon.TimeB.Enabled || canon.Graphefond.Visible) {
        return;
    }
    const int sign = arrowSign(key);
    if (key == Key::Up || key == Key::Down) {
        turnCannon(canon, sign);
    } else {
        changeSpeed(canon, sign * (ctrl ? kCtrlSpeedStep : kSpeedStep));
    }
}

// Gives the clock's command of `key`; false when it is no key of the clock.
// The teacher may pause and slow a flight while a dialog is open as well, but
// a key that the dialog takes is the dialog's: there the point writes the separator.
bool clockKey(Canon& canon, Key key, bool ctrl, bool autoRepeat, bool shift)
{
    const KeyRow* row = sceneKeyRow(key, ctrl, shift);
    if (row == nullptr || !std::holds_alternative<ClockCommand>(*row->scene) ||
        (frontParameterDialog(canon) && dialogTakesKey(key, ctrl))) {
        return false;
    }
    if (!autoRepeat) {
        runClockCommand(canon, std::get<ClockCommand>(*row->scene));
    }
    return true;
}

}  // namespace

void Canon_KeyDown(Canon& canon, Key key, bool ctrl, bool autoRepeat, bool shift)
{
    const CommandKey* command = commandOf(key, ctrl);
    if (command != nullptr && command->button == keys::kQuitter) {
        if (!autoRepeat) {
            clickButton(canon, keys::kQuitter);
        }
        return;
    }
    // The help lies over the scene: a key meant for the scene would act unseen.
    if (canon.helpShown) {
        if (key == Key::Escape && !ctrl && !autoRepeat) {
            closeHelp(canon);
        }
        return;
    }
    // The pointer holds the cannon or the vector: a flight must not start under
    // it, and the drag sets the angle and the speed until the button is let go.
    if (canon.DraggingCannon || canon.DraggingVector) {
        return;
    }
    if (clockKey(canon, key, ctrl, autoRepeat, shift)) {
        return;
    }
    if (const auto front = frontParameterDialog(canon)) {
        dialogKeyDown(canon, canon.dialogs[*front], key, ctrl, autoRepeat);
        return;
    }
    if (isArrow(key)) {
        aimKey(canon, key, ctrl);
    } else if (autoRepeat) {
        return;
    } else if (const KeyRow* row = sceneKeyRow(key, ctrl, shift);
               row != nullptr && std::holds_alternative<MotionCommand>(*row->scene)) {
        runMotionCommand(canon, std::get<MotionCommand>(*row->scene));
    } else if (command != nullptr) {
        clickButton(canon, command->button);
    }
}

}  // namespace pimo
