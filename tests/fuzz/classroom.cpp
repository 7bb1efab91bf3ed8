// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <variant>
#include <vector>

#include "commands/key_table.h"
#include "commands/keyboard.h"
#include "range/keys.h"
#include "scene_fingerprint.h"
#include "shell/deliver.h"

namespace pimo::testing {

namespace {

constexpr std::uint32_t kQuitOdds = 500;
// The scene menu's commands of one kind, in the menu's order.
template <class Command>
constexpr auto menuCommands()
{
    constexpr auto kCount =
        static_cast<std::size_t>(std::ranges::count_if(kSceneMenu, [](const SceneMenuEntry& entry) {
            return std::holds_alternative<Command>(entry.command);
        }));
    std::array<Command, kCount> commands{};
    std::size_t next = 0;
    for (const SceneMenuEntry& entry : kSceneMenu) {
        if (std::holds_alternative<Command>(entry.command)) {
            commands.at(next++) = std::get<Command>(entry.command);
        }
    }
    return commands;
}
constexpr auto kMenuMotions = menuCommands<MotionCommand>();
constexpr auto kMenuClock = menuCommands<ClockCommand>();

constexpr std::uint32_t kKeyCount = static_cast<std::uint32_t>(Key::OtherCharacter) + 1;

// The marathon pupil's hand on the toolbar: firing, tracing, undoing and the
// graphs, which between them reach the full record and lift the dot count;
// an erase, which brings it back to 0, only once in a long while.
struct Reach {
    std::string_view key;
    std::uint32_t weight;
};
constexpr std::array<Reach, 6> kMarathonButtons{{
    {keys::kFeu, 8},
    {keys::kTrace, 3},
    {keys::kAnnuler, 4},
    {keys::kGraphes, 3},
    {keys::kAxes, 1},
    {keys::kCondini, 1},
}};
constexpr std::uint32_t kMarathonEraseOdds = 100000;

// The round the marathon pupil keeps coming back to: a traced shot, an
// untraced one, a look at the graphs, which offers "Annuler" again, and the
// undo, which takes the traced shot off the record but leaves its dots. Round
// after round the dots pile up towards their 16-bit guard.
constexpr std::array<std::string_view, 7> kMarathonRound{
    keys::kFeu,     keys::kTrace, keys::kFeu,     keys::kGraphes,
    keys::kGraphes, keys::kTrace, keys::kAnnuler,
};

// The keys the window hands the core, all but F1, which reaches the help
// through a shortcut of its own (a HelpToggle event).
Key windowKey(std::uint32_t pick)
{
    const auto key = static_cast<Key>(pick);
    return key < Key::F1 ? key : static_cast<Key>(pick + 1);
}

bool isArrow(Key key)
{
    return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right;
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

bool anyDialogShown(const Canon& canon)
{
    for (const ParameterDialog& dialog : canon.dialogs) {
        if (dialog.box.Visible) {
            return true;
        }
    }
    return false;
}

// What the arrows would change.
std::string aim(const Canon& canon)
{
    return std::to_string(canon.AngleIndex) + ' ' + std::to_string(canon.launch.Vo) + ' ' +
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

std::vector<std::size_t> shownDialogs(const Canon& canon)
{
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < canon.dialogs.size(); ++i) {
        if (canon.dialogs[i].box.Visible) {
            shown.push_back(i);
        }
    }
    return shown;
}

std::size_t buttonIndex(const Canon& canon, std::string_view key)
{
    const auto& buttons = canon.Toolbar1.Buttons;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].Key == key) {
            return i + 1;
        }
    }
    return 0;
}

// A number in low..high, in steps of a tenth.
float between(ChoiceSource& choices, float low, float high)
{
    const auto steps = static_cast<std::uint32_t>(std::lround((high - low) * 10)) + 1;
    return low + static_cast<float>(choices.below(steps)) / 10;
}

std::int16_t sliderValue(ChoiceSource& choices, const ScrollBar& slider)
{
    return static_cast<std::int16_t>(
        slider.Min +
        static_cast<int>(choices.below(static_cast<std::uint32_t>(slider.Max - slider.Min + 1))));
}

}  // namespace

Classroom::Classroom(Habit habit) : habit_(habit)
{
    program_.start();
}

Event Classroom::pick(ChoiceSource& choices)
{
    const Canon& canon = program_.app.canon;
    const std::vector<std::size_t> timers = runningTimers(canon);
    // Ticks come about as often as the pupil acts, so that flights and
    // explosions run their course; the marathon pupil mostly watches them.
    if (!timers.empty() &&
        (habit_ == Habit::Marathon ? choices.below(8) != 0 : choices.below(2) == 0)) {
        const auto binding = timers[choices.below(static_cast<std::uint32_t>(timers.size()))];
        return TimerTick{binding};
    }
    // The box waits for its OK; now and then the pupil clicks beside it.
    if (canon.messageBoxOpen && choices.below(4) != 0) {
        return MessageOk{};
    }
    // Keys reach the program also while a mouse button is held down.
    if (const auto held = pickWhileAThumbIsHeld(choices)) {
        return *held;
    }
    if (canon.pointerHeld) {
        return choices.below(4) == 0 ? pickKey(choices) : pickPointer(choices);
    }
    return pickAnything(choices);
}

Event Classroom::pickAnything(ChoiceSource& choices)
{
    const Canon& canon = program_.app.canon;
    switch (choices.below(9)) {
        case 0:
        case 1:
            return pickToolbar(choices);
        case 2:
            return PanelClick{
                1 + choices.below(static_cast<std::uint32_t>(canon.StatusBar1.Panels.size()))};
        case 3:
            if (anyDialogShown(canon)) {
                return pickInDialog(choices);
            }
            if (choices.below(4) == 0) {
                return LegendScroll{ScrollAction::DragThumb, sliderValue(choices, canon.VScrolleg)};
            }
            return LegendScroll{ScrollAction::Set, sliderValue(choices, canon.VScrolleg)};
        case 4:
            return pickPointer(choices);
        case 5:
            // Now and then the scene's context menu, and a file that could not be written.
            if (choices.below(6) == 0) {
                if (choices.below(8) == 0) {
                    return FileNotWritten{std::string(kDataFileName)};
                }
                return MotionMenu{kMenuMotions[choices.below(kMenuMotions.size())]};
            }
            return pickPointer(choices);
        case 6:
            return pickKey(choices);
        case 7:
            // The scene's context menu, now and then; its keys come more often.
            if (choices.below(4) == 0) {
                return ClockChoice{kMenuClock[choices.below(kMenuClock.size())]};
            }
            return pickKey(choices);
        default:
            // Now and then only, so that the help does not cover the scene most of the time.
            if (choices.below(4) != 0) {
                return pickKey(choices);
            }
            if (canon.helpShown && choices.below(2) == 0) {
                return HelpClose{};
            }
            return HelpToggle{};
    }
}

Event Classroom::pickToolbar(ChoiceSource& choices)
{
    const Canon& canon = program_.app.canon;
    const auto count = static_cast<std::uint32_t>(canon.Toolbar1.Buttons.size());
    const std::size_t quit = buttonIndex(canon, keys::kQuitter);
    if (habit_ == Habit::Lesson) {
        // The quit ends the session, so the pupil reaches for it only now and then,
        // and as rarely closes the window.
        std::size_t button = 1 + choices.below(count);
        if (button == quit && choices.below(kQuitOdds) != 0) {
            if (choices.below(kQuitOdds) == 0) {
                return FrameClose{};
            }
            button = 1 + choices.below(count - 1);
        }
        return ToolbarClick{button};
    }
    if (choices.below(kMarathonEraseOdds) == 0) {
        return ToolbarClick{buttonIndex(canon, keys::kEffacer)};
    }
    if (choices.below(4) != 0) {
        const std::string_view next = kMarathonRound[roundStep_];
        roundStep_ = (roundStep_ + 1) % kMarathonRound.size();
        return ToolbarClick{buttonIndex(canon, next)};
    }
    std::uint32_t total = count;
    for (const Reach& reach : kMarathonButtons) {
        total += reach.weight;
    }
    std::uint32_t pick = choices.below(total);
    for (const Reach& reach : kMarathonButtons) {
        if (pick < reach.weight) {
            return ToolbarClick{buttonIndex(canon, reach.key)};
        }
        pick -= reach.weight;
    }
    // Any button but the quit and the erase, whatever its state.
    std::size_t button = 1 + pick;
    if (button == quit || button == buttonIndex(canon, keys::kEffacer)) {
        button = buttonIndex(canon, keys::kFeu);
    }
    return ToolbarClick{button};
}

Event Classroom::pickKey(ChoiceSource& choices) const
{
    KeyDown key{windowKey(choices.below(kKeyCount - 1))};
    key.ctrl = choices.below(4) == 0;
    key.autoRepeat = choices.below(6) == 0;
    // Only V looks at Shift: the velocity's changes.
    key.shift = key.key == Key::V && choices.below(2) == 0;
    // Ctrl+Q ends the session, as rarely as a click on "Quitter", and never in a marathon.
    if (key.key == Key::Q && key.ctrl &&
        (habit_ == Habit::Marathon || choices.below(kQuitOdds) != 0)) {
        key.ctrl = false;
    }
    // Nor does the marathon pupil erase with the keyboard but rarely.
    if (habit_ == Habit::Marathon && key.key == Key::Delete &&
        choices.below(kMarathonEraseOdds) != 0) {
        key.key = Key::Space;
    }
    return key;
}

Event Classroom::pickInDialog(ChoiceSource& choices) const
{
    const Canon& canon = program_.app.canon;
    const std::vector<std::size_t> shown = shownDialogs(canon);
    const std::size_t dialog = shown[choices.below(static_cast<std::uint32_t>(shown.size()))];
    const ParameterDialog& open = canon.dialogs[dialog];
    const ScrollBar& slider = open.slider;
    const std::size_t presets = open.presets.size();
    if (presets > 0 && choices.below(4) == 0) {
        return DialogClick{dialog, DialogButton::Preset,
                           choices.below(static_cast<std::uint32_t>(presets))};
    }
    if (open.air && choices.below(4) == 0) {
        switch (choices.below(3)) {
            case 0:
                return DialogClick{dialog, DialogButton::AirCheck};
            case 1:
                return DialogClick{dialog, DialogButton::AirPreset};
            default:
                return DialogSlider{dialog, ScrollAction::Set,
                                    sliderValue(choices, open.air->slider), true};
        }
    }
    switch (choices.below(8)) {
        case 0: {
            const int step = choices.below(2) == 0 ? slider.SmallChange : slider.LargeChange;
            const int wanted = slider.Value() + (choices.below(2) == 0 ? -step : step);
            return DialogSlider{dialog, ScrollAction::Set, static_cast<std::int16_t>(wanted)};
        }
        case 1:
        case 2:
            // The marathon pupil likes the ends of the range: the longest flights lie there.
            if (habit_ == Habit::Marathon && choices.below(2) == 0) {
                return DialogSlider{dialog, ScrollAction::DragThumb,
                                    choices.below(2) == 0 ? slider.Min : slider.Max};
            }
            return DialogSlider{dialog, ScrollAction::DragThumb, sliderValue(choices, slider)};
        case 3:
            return DialogSlider{dialog, ScrollAction::ReleaseThumb};
        case 4:
        case 5:
            return DialogClick{dialog, DialogButton::Ok};
        case 6:
            return DialogClick{dialog, DialogButton::Cancel};
        default:
            return DialogClick{dialog, DialogButton::CloseBox};
    }
}

// A thumb dragged holds the pointer: the pupil drags on or lets go, or presses a key.
std::optional<Event> Classroom::pickWhileAThumbIsHeld(ChoiceSource& choices) const
{
    const Canon& canon = program_.app.canon;
    const auto dragOn = [&choices](const ScrollBar& bar, auto slide) -> Event {
        slide.action = choices.below(3) == 0 ? ScrollAction::ReleaseThumb : ScrollAction::DragThumb;
        slide.value = sliderValue(choices, bar);
        return slide;
    };
    if (canon.VScrolleg.thumbHeld()) {
        return choices.below(4) == 0 ? pickKey(choices) : dragOn(canon.VScrolleg, LegendScroll{});
    }
    for (std::size_t i = 0; i < canon.dialogs.size(); ++i) {
        if (canon.dialogs[i].slider.thumbHeld()) {
            return choices.below(4) == 0 ? pickKey(choices)
                                         : dragOn(canon.dialogs[i].slider, DialogSlider{i});
        }
    }
    return std::nullopt;
}

Event Classroom::pickPointer(ChoiceSource& choices) const
{
    const Canon& canon = program_.app.canon;
    if (!canon.pointerHeld && choices.below(20) == 0) {
        return ToolbarHover{};
    }
    const auto position = static_cast<std::size_t>(canon.AngleIndex);
    const float muzzleX = canon.MuzzleX[position];
    const float muzzleZ = canon.MuzzleZ[position];
    ScenePointer pointer;
    // Near the cannon's mouth, near the vector's tip, or anywhere on and around the scene.
    switch (choices.below(3)) {
        case 0:
            pointer.x = muzzleX + between(choices, -8, 8);
            pointer.z = muzzleZ + between(choices, -8, 8);
            break;
        case 1:
            pointer.x = static_cast<float>(muzzleX + canon.Vox) + between(choices, -6, 6);
            pointer.z = static_cast<float>(muzzleZ + canon.Voz) + between(choices, -6, 6);
            break;
        default:
            pointer.x = between(choices, -120, 870);
            pointer.z = between(choices, -60, 480);
            break;
    }
    if (!canon.pointerHeld) {
        pointer.action = choices.below(3) == 0 ? PointerAction::Press : PointerAction::Move;
        pointer.buttonsHeld = pointer.action == PointerAction::Press;
        return pointer;
    }
    // Held: drag on, let go, or now and then lose the pointer to another window.
    switch (choices.below(50)) {
        case 0:
            return PointerLost{};
        case 1:
            return pointer;  // a move with no button: the release went elsewhere
        default:
            pointer.action = choices.below(4) == 0 ? PointerAction::Release : PointerAction::Move;
            pointer.buttonsHeld = pointer.action == PointerAction::Move;
            return pointer;
    }
}

// Every change of a created control is noted for the window's repaint, so
// that no note means none changed. Tells whether there were any.
bool Classroom::forgetNotedChanges()
{
    bool noted = false;
    for (PictureBox* box : {&program_.app.canon.Fond, &program_.app.canon.Legende}) {
        const PictureBox::Changes changes = box->takeChanges();
        noted = noted || changes.everything || !changes.children.empty();
    }
    return noted;
}

// What the pupil knows must leave the scene as it was: a click on a button
// that is disabled or not shown, its key, and anything but "OK" (and the
// timers) while a refusal box waits.
bool Classroom::mustChangeNothing(const Event& event) const
{
    const Canon& canon = program_.app.canon;
    if (canon.messageBoxOpen) {
        return !std::holds_alternative<MessageOk>(event) &&
               !std::holds_alternative<TimerTick>(event) &&
               !std::holds_alternative<FrameClose>(event);
    }
    if (const auto* click = std::get_if<ToolbarClick>(&event)) {
        const Button& button = canon.Toolbar1.button(click->button);
        return !button.Enabled || !button.Visible;
    }
    if (const auto* key = std::get_if<KeyDown>(&event)) {
        return !anyDialogShown(canon) && onDisabledButton(canon, key->key, key->ctrl);
    }
    return false;
}

std::optional<std::string> Classroom::deliver(const Event& event)
{
    Application& app = program_.app;
    const Canon& canon = app.canon;
    if (app.Ended) {
        return std::nullopt;
    }
    const bool still = mustChangeNothing(event);
    const auto* key = std::get_if<KeyDown>(&event);
    const bool stillAim =
        key != nullptr && isArrow(key->key) && (canon.TimeB.Enabled || canon.Graphefond.Visible);
    if (still) {
        forgetNotedChanges();
    }
    const std::string scene =
        still ? sceneFingerprint(canon, CreatedControls::Counted) : std::string();
    const std::string aimed = stillAim ? aim(canon) : std::string();
    pimo::deliver(app, event);
    // Counted and let go at once: a long session shows a great many.
    for (const FakeMessageBox::Shown& box : program_.messages.shown) {
        ++refusalBoxes_[box.text];
    }
    program_.messages.shown.clear();
    if (still &&
        (forgetNotedChanges() || sceneFingerprint(canon, CreatedControls::Counted) != scene)) {
        return describe(event) + " changed the scene, though the pupil could not do it";
    }
    if (stillAim && aim(canon) != aimed) {
        return "an arrow turned the cannon or changed the speed during a flight or in graph mode";
    }
    return std::nullopt;
}

}  // namespace pimo::testing
