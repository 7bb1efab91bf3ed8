// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "commands/motion_commands.h"
#include "range/canon.h"
#include "range/keys.h"

namespace pimo {

// The keys the program answers, whatever keyboard or presenter's remote sends them.
enum class Key : std::uint8_t {
    Space,
    Enter,
    PageDown,  // "Page suivante", a remote's "next"
    PageUp,    // "Page précédente", a remote's "back"
    Backspace,
    Delete,
    Escape,
    Up,
    Down,
    Left,
    Right,
    A,
    C,
    G,
    P,
    Q,
    S,
    T,
    V,
    Z,
};

// A key that gives a toolbar command: it clicks that button.
struct CommandKey {
    Key key;
    bool ctrl;
    std::string_view button;
};

inline constexpr std::array<CommandKey, 12> kCommandKeys{{
    {Key::Space, false, keys::kFeu},
    {Key::Enter, false, keys::kFeu},
    {Key::PageDown, false, keys::kFeu},
    {Key::T, false, keys::kTrace},
    {Key::A, false, keys::kAxes},
    {Key::Backspace, false, keys::kAnnuler},
    {Key::Z, true, keys::kAnnuler},
    {Key::PageUp, false, keys::kAnnuler},
    {Key::Delete, false, keys::kEffacer},
    {Key::G, false, keys::kGraphes},
    {Key::C, false, keys::kCondini},
    {Key::Q, true, keys::kQuitter},
}};

// A key that reads the motion off the trace dots. Shift tells the velocity's
// changes from the velocity itself; no other key looks at it.
struct MotionKey {
    Key key;
    bool ctrl;
    bool shift;
    MotionCommand command;
};

inline constexpr std::array<MotionKey, 5> kMotionKeys{{
    {Key::V, false, false, MotionCommand::VelocityArrows},
    {Key::V, false, true, MotionCommand::VelocityChanges},
    {Key::C, true, false, MotionCommand::CopyData},
    {Key::S, true, false, MotionCommand::SaveData},
    {Key::P, true, false, MotionCommand::PrintPlot},
}};

// A key pressed, or repeated while held down (`autoRepeat`), with or without Ctrl and Shift.
//
// Ctrl+Q quits whatever is on screen, as "Quitter" is never disabled. Otherwise:
// - the help takes the keyboard while it is shown: Échap closes it, nothing else acts;
// - while the cannon or the vector is dragged, no key acts;
// - the open dialog in front takes the keys: the arrows move its slider (Ctrl:
//   by its large change), Entrée is its "OK" and Échap its "Annuler";
// - else a command key clicks its button, through the toolbar's dispatcher, a
//   motion key runs its command, and
//   the arrows turn the cannon one position (up: higher) and change `Vo` by 1
//   (Ctrl: 10) within the ranges of their dialogs, but not while a ball flies
//   nor in graph mode.
// Only the arrows repeat while held; a held key gives its command once.
void Canon_KeyDown(Canon& canon, Key key, bool ctrl, bool autoRepeat, bool shift = false);

}  // namespace pimo
