// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom.h"

#include <cmath>
#include <vector>

#include "aiming/angle.h"
#include "aiming/vector_drag.h"
#include "commands/keyboard.h"
#include "conditions/help.h"
#include "conditions/parameter_dialogs.h"
#include "conditions/status_panels.h"
#include "range/toolbar_click.h"
#include "scene_fingerprint.h"
#include "ui/units.h"

namespace pimo::testing {

namespace {

constexpr std::int16_t kButtonCount = 15;  // "Quitter" is the last
constexpr std::uint32_t kQuitOdds = 500;
constexpr std::size_t kFlightTick = 0;  // TimeB's binding
constexpr std::uint32_t kKeyCount = static_cast<std::uint32_t>(Key::DecimalSeparator) + 1;

constexpr const char* kKeyNames[kKeyCount] = {
    "Space", "Enter", "PageDown", "PageUp", "Backspace", "Delete", "Escape",    "Up", "Down",
    "Left",  "Right", "A",        "C",      "G",         "P",      "Q",         "S",  "T",
    "V",     "Z",     "F1",       "Home",   "End",       "0",      "1",         "2",  "3",
    "4",     "5",     "6",        "7",      "8",         "9",      "Separator",
};

// The keys the window hands the core, all but F1, which reaches the help
// through a shortcut of its own (a HelpKey event).
Key windowKey(std::uint32_t pick)
{
    const auto key = static_cast<Key>(pick);
    return key < Key::F1 ? key : static_cast<Key>(pick + 1);
}

bool isArrow(Key key)
{
    return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
}

// What the help's text scrolls with while it has the focus; the program never sees them then.
bool isReadingKey(Key key, bool ctrl)
{
    return !ctrl && (key == Key::Up || key == Key::Down || key == Key::PageDown ||
                     key == Key::PageUp || key == Key::Space);
}

bool onDisabledButton(const Canon& canon, Key key, bool ctrl)
{
    for (const CommandKey& command : kCommandKeys) {
        if (command.key == key && command.ctrl == ctrl) {
            const Button& button = canon.Toolbar1.button(command.button);
            return !button.Enabled || !button.Visible;
        }
    }
    return false;
}

// What the arrows would change.
std::string aim(const Canon& canon)
{
    return std::to_string(canon.AngleIndex) + ' ' + std::to_string(canon.Vo) + ' ' +
           std::to_string(canon.Vox) + ' ' + std::to_string(canon.Voz);
}

std::vector<std::size_t> runningTimers(const Canon& canon)
{
    std::vector<std::size_t> running;
    const auto& bindings = timerBindings();
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        if ((canon.*(bindings[i].timer)).running()) {
            running.push_back(i);
        }
    }
    return running;
}

// A number in low..high, in steps of a tenth.
float between(ChoiceSource& choices, float low, float high)
{
    const auto steps = static_cast<std::uint32_t>(std::lround((high - low) * 10)) + 1;
    return low + static_cast<float>(choices.below(steps)) / 10;
}

// Twips on a form of a point of the scene.
struct FormPoint {
    float x;
    float y;
};
FormPoint onForm(const Canon& canon, float x, float z)
{
    return {canon.Fond.Left + x * kTwipsPerPixel, canon.Fond.Top + (425 - z) * kTwipsPerPixel};
}

bool inside(const PictureBox& box, FormPoint point)
{
    return box.Visible && point.x >= box.Left && point.x < box.Left + box.Width &&
           point.y >= box.Top && point.y < box.Top + box.Height;
}

}  // namespace

std::string PupilEvent::describe() const
{
    const std::string at = " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    const std::string dialog = " of dialog " + std::to_string(target);
    switch (kind) {
        case EventKind::ToolbarClick:
            return "toolbar click on button " + std::to_string(target);
        case EventKind::PanelClick:
            return "click on status panel " + std::to_string(target);
        case EventKind::SliderSet:
            return "slider click" + dialog + " asking " + std::to_string(x);
        case EventKind::ThumbDrag:
            return "thumb drag" + dialog + " to " + std::to_string(x);
        case EventKind::ThumbRelease:
            return "thumb release" + dialog;
        case EventKind::DialogOk:
            return "OK" + dialog;
        case EventKind::DialogCancel:
            return "Annuler" + dialog;
        case EventKind::DialogCloseBox:
            return "close box" + dialog;
        case EventKind::DialogPreset:
            return "preset " + std::to_string(static_cast<int>(x)) + dialog;
        case EventKind::PointerPress:
            return "pointer press" + at;
        case EventKind::PointerMove:
            return "pointer move" + at;
        case EventKind::PointerRelease:
            return "pointer release" + at;
        case EventKind::LegendScroll:
            return "legend scroll to " + std::to_string(x);
        case EventKind::MessageOk:
            return "OK of the message box";
        case EventKind::TimerTick:
            return "tick of timer " + std::to_string(target);
        case EventKind::KeyPress:
            return std::string("key ") + (ctrl ? "Ctrl+" : "") + (shift ? "Maj+" : "") +
                   (target >= 0 && target < static_cast<std::int16_t>(kKeyCount) ? kKeyNames[target]
                                                                                 : "?") +
                   (autoRepeat ? ", repeated" : "");
        case EventKind::HelpKey:
            return "F1";
        case EventKind::HelpClose:
            return "close button of the help";
    }
    return "unknown event";
}

Classroom::Classroom()
{
    program_.start();
}

bool Classroom::overCannon(float x, float z) const
{
    const Image& cannon = program_.app.canon.ICanon;
    return cannon.Visible && x >= cannon.Left && x < cannon.Left + cannon.Width &&
           z <= cannon.Top && z > cannon.Top - cannon.Height;
}

bool Classroom::coveredByAWindow(float x, float z) const
{
    const Canon& canon = program_.app.canon;
    // The help lies over the whole scene and the dialogs on it.
    if (canon.helpShown) {
        return true;
    }
    const FormPoint point = onForm(canon, x, z);
    if (inside(canon.Graphefond, point)) {
        return true;
    }
    for (const ParameterDialog& dialog : canon.dialogs) {
        if (inside(dialog.box, point)) {
            return true;
        }
    }
    return false;
}

PupilEvent Classroom::pick(ChoiceSource& choices) const
{
    const Canon& canon = program_.app.canon;
    const std::vector<std::size_t> timers = runningTimers(canon);
    // Ticks come about as often as the pupil acts, so that flights and explosions run their course.
    if (!timers.empty() && choices.below(2) == 0) {
        const auto binding = timers[choices.below(static_cast<std::uint32_t>(timers.size()))];
        return {EventKind::TimerTick, static_cast<std::int16_t>(binding)};
    }
    if (messageOpen()) {
        return {EventKind::MessageOk};
    }
    // Keys reach the program also while a mouse button is held down.
    if (capture_ != Capture::None) {
        return choices.below(4) == 0 ? pickKey(choices) : pickPointer(choices);
    }
    switch (choices.below(9)) {
        case 0:
        case 1: {
            // The quit ends the session, so the pupil reaches for it only now and then.
            auto button = static_cast<std::int16_t>(1 + choices.below(kButtonCount));
            if (button == kButtonCount && choices.below(kQuitOdds) != 0) {
                button = static_cast<std::int16_t>(1 + choices.below(kButtonCount - 1));
            }
            return {EventKind::ToolbarClick, button};
        }
        case 2:
            return {EventKind::PanelClick, static_cast<std::int16_t>(1 + choices.below(6))};
        case 3:
            if (const auto dialog = frontParameterDialog(program_.app.canon)) {
                return pickInDialog(choices, *dialog);
            }
            return {EventKind::LegendScroll, 0, static_cast<float>(choices.below(11))};
        case 4:
        case 5:
            return pickPointer(choices);
        case 6:
        case 7:
            return pickKey(choices);
        default:
            // Now and then only, so that the help does not cover the scene most of the time.
            if (choices.below(4) != 0) {
                return pickKey(choices);
            }
            return {canon.helpShown && choices.below(2) == 0 ? EventKind::HelpClose
                                                             : EventKind::HelpKey};
    }
}

PupilEvent Classroom::pickKey(ChoiceSource& choices) const
{
    PupilEvent event{EventKind::KeyPress,
                     static_cast<std::int16_t>(windowKey(choices.below(kKeyCount - 1)))};
    event.ctrl = choices.below(4) == 0;
    event.autoRepeat = choices.below(6) == 0;
    // Only V looks at Shift: the velocity's changes.
    if (event.target == static_cast<std::int16_t>(Key::V)) {
        event.shift = choices.below(2) == 0;
    }
    // Ctrl+Q ends the session, as rarely as a click on "Quitter".
    if (event.target == static_cast<std::int16_t>(Key::Q) && event.ctrl &&
        choices.below(kQuitOdds) != 0) {
        event.ctrl = false;
    }
    return event;
}

PupilEvent Classroom::pickInDialog(ChoiceSource& choices, std::size_t dialog) const
{
    const ScrollBar& slider = program_.app.canon.dialogs[dialog].slider;
    const auto target = static_cast<std::int16_t>(dialog);
    const float value = slider.Value();
    const std::size_t presets = program_.app.canon.dialogs[dialog].presets.size();
    if (presets > 0 && choices.below(4) == 0) {
        return {EventKind::DialogPreset, target,
                static_cast<float>(choices.below(static_cast<std::uint32_t>(presets)))};
    }
    switch (choices.below(8)) {
        case 0: {
            const float steps[] = {static_cast<float>(slider.SmallChange),
                                   static_cast<float>(slider.LargeChange)};
            const float step = steps[choices.below(2)];
            return {EventKind::SliderSet, target,
                    choices.below(2) == 0 ? value - step : value + step};
        }
        case 1:
        case 2:
            return {EventKind::ThumbDrag, target, between(choices, slider.Min, slider.Max)};
        case 3:
            return {EventKind::ThumbRelease, target};
        case 4:
        case 5:
            return {EventKind::DialogOk, target};
        case 6:
            return {EventKind::DialogCancel, target};
        default:
            return {EventKind::DialogCloseBox, target};
    }
}

PupilEvent Classroom::pickPointer(ChoiceSource& choices) const
{
    const Canon& canon = program_.app.canon;
    const std::size_t position = static_cast<std::size_t>(canon.AngleIndex);
    const float muzzleX = canon.MuzzleX[position];
    const float muzzleZ = canon.MuzzleZ[position];
    float x = 0;
    float z = 0;
    // Near the cannon's mouth, near the vector's tip, or anywhere on and around the scene.
    switch (choices.below(3)) {
        case 0:
            x = muzzleX + between(choices, -8, 8);
            z = muzzleZ + between(choices, -8, 8);
            break;
        case 1:
            x = static_cast<float>(muzzleX + canon.Vox) + between(choices, -6, 6);
            z = static_cast<float>(muzzleZ + canon.Voz) + between(choices, -6, 6);
            break;
        default:
            x = between(choices, -120, 870);
            z = between(choices, -60, 480);
            break;
    }
    EventKind kind = EventKind::PointerMove;
    if (capture_ == Capture::None) {
        kind = choices.below(3) == 0 ? EventKind::PointerPress : EventKind::PointerMove;
    } else if (choices.below(4) == 0) {
        kind = EventKind::PointerRelease;
    }
    return {kind, 0, x, z};
}

std::optional<std::string> Classroom::deliver(const PupilEvent& event)
{
    Application& app = program_.app;
    if (app.Ended) {
        return std::nullopt;
    }
    if (event.kind == EventKind::TimerTick) {
        return tick(static_cast<std::size_t>(event.target));
    }
    if (event.kind == EventKind::MessageOk) {
        acknowledged_ = program_.messages.shown.size();
        return std::nullopt;
    }
    // A modal box lets nothing else through.
    if (messageOpen()) {
        return std::nullopt;
    }
    const bool pointerEvent = event.kind == EventKind::PointerPress ||
                              event.kind == EventKind::PointerMove ||
                              event.kind == EventKind::PointerRelease;
    const bool keyboard = event.kind == EventKind::KeyPress || event.kind == EventKind::HelpKey;
    // While a button is held down, the pointer belongs to the control that took the press.
    if (capture_ != Capture::None && !pointerEvent && !keyboard) {
        return std::nullopt;
    }
    Canon& canon = app.canon;
    switch (event.kind) {
        case EventKind::KeyPress:
            return key(event);
        case EventKind::HelpKey:
            toggleHelp(canon);
            return std::nullopt;
        case EventKind::HelpClose:
            if (canon.helpShown) {
                closeHelp(canon);
            }
            return std::nullopt;
        case EventKind::ToolbarClick:
            return clickToolbar(event.target);
        case EventKind::PanelClick: {
            Panel& panel = canon.StatusBar1.panel(static_cast<std::size_t>(event.target));
            if (panel.Visible) {
                StatusBar1_PanelClick(canon, panel);
            }
            return std::nullopt;
        }
        case EventKind::LegendScroll:
            if (canon.FLegende.Visible) {
                canon.VScrolleg.SetValue(static_cast<std::int16_t>(event.x));
            }
            return std::nullopt;
        case EventKind::PointerPress:
        case EventKind::PointerMove:
        case EventKind::PointerRelease:
            pointer(event);
            return std::nullopt;
        default:
            inDialog(event);
            return std::nullopt;
    }
}

void Classroom::inDialog(const PupilEvent& event)
{
    Canon& canon = program_.app.canon;
    const auto index = static_cast<std::size_t>(event.target);
    if (canon.helpShown || frontParameterDialog(canon) != index) {
        return;  // under the help, hidden, or behind another one
    }
    ParameterDialog& dialog = canon.dialogs[index];
    switch (event.kind) {
        case EventKind::SliderSet:
            dialog.slider.SetValue(static_cast<std::int16_t>(
                std::clamp<float>(event.x, dialog.slider.Min, dialog.slider.Max)));
            break;
        case EventKind::ThumbDrag:
            dialog.slider.DragThumb(static_cast<std::int16_t>(event.x));
            break;
        case EventKind::ThumbRelease:
            dialog.slider.ReleaseThumb();
            break;
        case EventKind::DialogOk:
            dialog.slider.ReleaseThumb();
            parameterDialogOk(canon, dialog);
            break;
        case EventKind::DialogCancel:
        case EventKind::DialogCloseBox:
            dialog.slider.ReleaseThumb();
            closeParameterDialog(canon, dialog);
            break;
        case EventKind::DialogPreset:
            dialog.slider.ReleaseThumb();
            parameterDialogPreset(canon, dialog, static_cast<std::size_t>(event.x));
            break;
        default:
            break;
    }
}

void Classroom::pointer(const PupilEvent& event)
{
    Canon& canon = program_.app.canon;
    const float x = event.x;
    const float z = event.y;
    Capture target = capture_;
    if (target == Capture::None) {
        if (coveredByAWindow(x, z) || x < 0 || x >= 750 || z < 0 || z >= 425) {
            return;  // not on the scene: another control, or off the window
        }
        target = overCannon(x, z) ? Capture::Cannon : Capture::Scene;
    }
    const Image& cannon = canon.ICanon;
    const float twipsX = (x - cannon.Left) * kTwipsPerPixel;
    const float twipsY = (cannon.Top - z) * kTwipsPerPixel;
    switch (event.kind) {
        case EventKind::PointerPress:
            capture_ = target;
            target == Capture::Cannon ? ICanon_MouseDown(canon, twipsX, twipsY)
                                      : Fond_MouseDown(canon, x, z);
            break;
        case EventKind::PointerMove:
            target == Capture::Cannon ? ICanon_MouseMove(canon, twipsX, twipsY)
                                      : Fond_MouseMove(canon, x, z);
            break;
        default:
            target == Capture::Cannon ? ICanon_MouseUp(canon) : Fond_MouseUp(canon);
            capture_ = Capture::None;
            break;
    }
}

std::optional<std::string> Classroom::key(const PupilEvent& event)
{
    Canon& canon = program_.app.canon;
    const auto pressed = static_cast<Key>(event.target);
    if (canon.helpShown && isReadingKey(pressed, event.ctrl)) {
        return std::nullopt;  // the help scrolls
    }
    // Échap in the help closes it there as the program's own answer to Échap does.
    const bool dialogOpen = frontParameterDialog(canon).has_value();
    const bool stillButton = !dialogOpen && onDisabledButton(canon, pressed, event.ctrl);
    const bool stillAim = isArrow(pressed) && (canon.TimeB.Enabled || canon.Graphefond.Visible);
    const std::string scene = stillButton ? sceneFingerprint(canon) : std::string();
    const std::string aimed = stillAim ? aim(canon) : std::string();
    Canon_KeyDown(canon, pressed, event.ctrl, event.autoRepeat, event.shift);
    if (stillButton && sceneFingerprint(canon) != scene) {
        return "the key of a disabled or hidden button changed the scene: " + event.describe();
    }
    if (stillAim && aim(canon) != aimed) {
        return "an arrow turned the cannon or changed the speed during a flight or in graph mode";
    }
    return std::nullopt;
}

std::optional<std::string> Classroom::tick(std::size_t binding)
{
    Application& app = program_.app;
    const auto& bindings = timerBindings();
    if (binding >= bindings.size() || !(app.canon.*(bindings[binding].timer)).running()) {
        return std::nullopt;
    }
    if (binding == kFlightTick && (app.canon.DraggingCannon || app.canon.DraggingVector)) {
        return "a flight tick runs while the cannon or the vector is dragged";
    }
    bindings[binding].tick(app);
    return std::nullopt;
}

std::optional<std::string> Classroom::clickToolbar(std::int16_t index)
{
    Canon& canon = program_.app.canon;
    const Button& button = canon.Toolbar1.button(static_cast<std::size_t>(index));
    if (!button.Visible) {
        return std::nullopt;  // not on screen, so not clickable
    }
    const bool enabled = button.Enabled;
    const std::string before = enabled ? std::string() : sceneFingerprint(canon);
    Toolbar1_ButtonClick(canon, button);
    if (!enabled && sceneFingerprint(canon) != before) {
        return "a click on the disabled button " + std::to_string(index) + " changed the scene";
    }
    return std::nullopt;
}

}  // namespace pimo::testing
