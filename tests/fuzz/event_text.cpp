// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>
#include <string_view>

#include "classroom.h"

namespace pimo::testing {

namespace {

// Turns an event into a short English phrase for failure reports. `describe` visits the event with
// `Words`, which has one overload per kind of event; those overloads look up enum values through
// `nameOf` in the tables here and append the event's numbers. The tables are indexed by enumerator
// value, so their order must follow the enums'. Nothing here keeps state between calls.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::OtherCharacter) + 1> kKeyNames{
    "Space",
    "Enter",
    "PageDown",
    "PageUp",
    "Backspace",
    "Delete",
    "Escape",
    "Up",
    "Down",
    "Left",
    "Right",
    "A",
    "C",
    "G",
    "P",
    "Q",
    "S",
    "T",
    "V",
    "Z",
    "Point",
    "R",
    "F1",
    "Home",
    "End",
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "Separator",
    "other character",
};
constexpr std::array<std::string_view, 3> kPointerActions{"press", "move", "release"};
// `Preset` is the one button whose name gets a number after it, added in the `DialogClick`
// overload.
constexpr std::array<std::string_view, 6> kDialogButtons{"OK",     "Annuler",   "close box",
                                                         "preset", "air check", "air preset"};
constexpr std::array<std::string_view, 3> kScrollActions{"set to", "thumb dragged to",
                                                         "thumb let go at"};

// The cast to an unsigned index makes a negative value huge, so one comparison catches values off
// either end of the table, which read "?" instead of indexing outside it.
template <class Names, class Enum>
std::string nameOf(const Names& names, Enum value)
{
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? std::string(names[index]) : "?";
}

// `std::visit` needs a call that fits every alternative, so an event type added without an
// overload that accepts it stops the build.
struct Words {
    std::string operator()(const ToolbarClick& click) const
    {
        return "toolbar click on button " + std::to_string(click.button);
    }
    std::string operator()(const ToolbarHover& /*hover*/) const
    {
        return "pointer over the toolbar";
    }
    std::string operator()(const PanelClick& click) const
    {
        return "click on status panel " + std::to_string(click.panel);
    }
    std::string operator()(const ScenePointer& pointer) const
    {
        return "pointer " + nameOf(kPointerActions, pointer.action) + " at (" +
               std::to_string(pointer.x) + ", " + std::to_string(pointer.z) + ")" +
               (pointer.buttonsHeld ? ", button held" : "");
    }
    std::string operator()(const PointerLost& /*lost*/) const { return "pointer lost"; }
    std::string operator()(const KeyDown& key) const
    {
        // Starting from a `std::string` makes each `+` a concatenation; two bare literals could
        // not be added. Ctrl, Shift and Z held down give "key Ctrl+Maj+Z, repeated".
        return std::string("key ") + (key.ctrl ? "Ctrl+" : "") + (key.shift ? "Maj+" : "") +
               nameOf(kKeyNames, key.key) + (key.autoRepeat ? ", repeated" : "");
    }
    std::string operator()(const DialogClick& click) const
    {
        // The preset number is read only for `Preset`: preset 2 of dialog 1 gives "preset 2 of
        // dialog 1", while the OK button gives "OK of dialog 1".
        return nameOf(kDialogButtons, click.button) +
               (click.button == DialogButton::Preset ? ' ' + std::to_string(click.preset) : "") +
               " of dialog " + std::to_string(click.dialog);
    }
    std::string operator()(const DialogSlider& slide) const
    {
        return std::string(slide.air ? "air slider" : "slider") + " of dialog " +
               std::to_string(slide.dialog) + ' ' + nameOf(kScrollActions, slide.action) + ' ' +
               std::to_string(slide.value);
    }
    std::string operator()(const LegendScroll& slide) const
    {
        return "legend's scroll bar " + nameOf(kScrollActions, slide.action) + ' ' +
               std::to_string(slide.value);
    }
    std::string operator()(const MessageOk& /*ok*/) const { return "OK of the message box"; }
    std::string operator()(const TimerTick& tick) const
    {
        return "tick of timer " + std::to_string(tick.binding);
    }
    // Differs from a `KeyDown` of the same key, which reads "key F1", so a report tells the two
    // events apart.
    std::string operator()(const HelpToggle& /*toggle*/) const { return "F1"; }
    std::string operator()(const HelpClose& /*close*/) const { return "close button of the help"; }
    std::string operator()(const FrameClose& /*close*/) const { return "the window closed"; }
    std::string operator()(const ClockChoice& choice) const
    {
        // Printed as the enumerator's number, since there is no name table for these commands; the
        // word "clock" keeps it distinct from a `MotionMenu` command with the same number.
        return "scene menu's clock command " + std::to_string(static_cast<int>(choice.command));
    }
    std::string operator()(const MotionMenu& menu) const
    {
        return "scene menu's command " + std::to_string(static_cast<int>(menu.command));
    }
    std::string operator()(const FileNotWritten& file) const
    {
        return "the file " + file.fileName + " not written";
    }
};

}  // namespace

std::string describe(const Event& event)
{
    return std::visit(Words{}, event);
}

}  // namespace pimo::testing
