// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "choice_source.h"
#include "fake_ports.h"

namespace pimo::testing {

enum class EventKind : std::uint8_t {
    ToolbarClick,    // target: button index 1..15, enabled or not
    PanelClick,      // target: panel index 1..6
    SliderSet,       // target: dialog; x: the value an arrow or trough click asks for
    ThumbDrag,       // target: dialog; x: the value under the thumb
    ThumbRelease,    // target: dialog
    DialogOk,        // target: dialog
    DialogCancel,    // target: dialog
    DialogCloseBox,  // target: dialog
    DialogPreset,    // target: dialog; x: the preset's number among its buttons
    PointerPress,    // x, z: scene units, wherever on or off the scene
    PointerMove,
    PointerRelease,
    LegendScroll,  // x: the value asked of the legend's scroll bar
    MessageOk,     // the open message box's OK
    TimerTick,     // target: timer binding
    KeyPress,      // target: the key; ctrl, autoRepeat, shift as the keyboard sends them
    HelpKey,       // F1, the program's shortcut wherever the focus is
    HelpClose,     // the help's close box or its "Fermer"
};

// One thing the window can deliver to the program.
struct PupilEvent {
    EventKind kind = EventKind::ToolbarClick;
    std::int16_t target = 0;
    float x = 0;
    float y = 0;
    bool ctrl = false;
    bool autoRepeat = false;
    bool shift = false;

    [[nodiscard]] std::string describe() const;
};

// The program in its window as the pupil meets it: what can be clicked, what
// a modal message box, the help or a dialog in front keeps from being clicked,
// which control holds the pointer while a button is down, which keys the help
// keeps for its reading.
class Classroom {
public:
    Classroom();
    Classroom(const Classroom&) = delete;
    Classroom& operator=(const Classroom&) = delete;

    // One of the events the window can deliver now.
    [[nodiscard]] PupilEvent pick(ChoiceSource& choices) const;
    // Delivers the event through the entry points the front-end uses; one the
    // window could not deliver now is skipped. Tells what went wrong, if anything.
    [[nodiscard]] std::optional<std::string> deliver(const PupilEvent& event);

    [[nodiscard]] bool ended() const { return program_.app.Ended; }
    [[nodiscard]] const Canon& canon() const { return program_.app.canon; }

private:
    enum class Capture : std::uint8_t { None, Cannon, Scene };

    [[nodiscard]] bool messageOpen() const
    {
        return program_.messages.shown.size() > acknowledged_;
    }
    [[nodiscard]] PupilEvent pickKey(ChoiceSource& choices) const;
    [[nodiscard]] PupilEvent pickPointer(ChoiceSource& choices) const;
    [[nodiscard]] PupilEvent pickInDialog(ChoiceSource& choices, std::size_t dialog) const;
    [[nodiscard]] bool overCannon(float x, float z) const;
    [[nodiscard]] bool coveredByAWindow(float x, float z) const;
    [[nodiscard]] std::optional<std::string> clickToolbar(std::int16_t index);
    [[nodiscard]] std::optional<std::string> tick(std::size_t binding);
    void pointer(const PupilEvent& event);
    void inDialog(const PupilEvent& event);
    [[nodiscard]] std::optional<std::string> key(const PupilEvent& event);

    FakeProgram program_;
    std::size_t acknowledged_ = 0;
    Capture capture_ = Capture::None;
};

}  // namespace pimo::testing
