// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "commands/clock_commands.h"
#include "commands/keyboard.h"
#include "commands/motion_commands.h"
#include "conditions/parameter_dialogs.h"

namespace pimo {

// Everything the window can tell the program, in the core's own terms:
// indices as the controls count them, positions in scene units.

// A click on a toolbar button, 1-based as the buttons are counted.
struct ToolbarClick {
    std::size_t button = 0;
};
// The pointer travels over the toolbar.
struct ToolbarHover {};
// A click on a status panel, 1-based as the panels are counted.
struct PanelClick {
    std::size_t panel = 0;
};

enum class PointerAction : std::uint8_t { Press, Move, Release };
// A mouse press, motion or release over the scene `Fond`, at (x, z) in scene
// units, the cannon's picture included. `buttonsHeld` tells whether a button
// is still down once the event is over.
struct ScenePointer {
    PointerAction action = PointerAction::Move;
    float x = 0;
    float z = 0;
    bool buttonsHeld = false;
};
// The pointer taken away by another window while a button was held.
struct PointerLost {};

// A key pressed, or repeated while held down.
struct KeyDown {
    Key key = Key::Space;
    bool ctrl = false;
    bool autoRepeat = false;
    bool shift = false;
};

// A command of the scene's context menu.
struct MotionMenu {
    MotionCommand command = MotionCommand::VelocityArrows;
};
// The file the pupil chose for the data or the plot could not be written.
struct FileNotWritten {
    std::string fileName;
};

// A button of the parameter dialog at `dialog` in `Canon::dialogs`; `preset`
// counts among its preset buttons.
struct DialogClick {
    std::size_t dialog = 0;
    DialogButton button = DialogButton::Ok;
    std::size_t preset = 0;
};

// What the pupil does to a scroll bar: an arrow or trough click asks for a
// value; the thumb is dragged to one, then let go.
enum class ScrollAction : std::uint8_t { Set, DragThumb, ReleaseThumb };
// The slider of the parameter dialog at `dialog` in `Canon::dialogs`, or
// that of its air choice.
struct DialogSlider {
    std::size_t dialog = 0;
    ScrollAction action = ScrollAction::Set;
    std::int16_t value = 0;
    bool air = false;
};
// The legend's scroll bar `VScrolleg`.
struct LegendScroll {
    ScrollAction action = ScrollAction::Set;
    std::int16_t value = 0;
};

// "OK" of the open refusal box.
struct MessageOk {};
// A tick of the timer at `binding` in `timerBindings()`.
struct TimerTick {
    std::size_t binding = 0;
};
// F1, wherever the focus is.
struct HelpToggle {};
// The help's close box, its "Fermer", or Échap in its text.
struct HelpClose {};
// The desktop closes the frame window.
struct FrameClose {};
// An entry of the scene's context menu for the flight's clock.
struct ClockChoice {
    ClockCommand command = ClockCommand::Pause;
};

using Event =
    std::variant<ToolbarClick, ToolbarHover, PanelClick, ScenePointer, PointerLost, KeyDown,
                 MotionMenu, DialogClick, DialogSlider, LegendScroll, MessageOk, TimerTick,
                 HelpToggle, HelpClose, FrameClose, FileNotWritten, ClockChoice>;

}  // namespace pimo
