// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/views/key_translation.h"

#include <array>
#include <utility>

#include <QKeyEvent>

namespace pimo::desktop {

namespace {

// Turns a Qt key event into the core's key by searching a fixed table of pairs, after turning away
// keys held with Alt or Meta. Several Qt keys may give the same core key, as Return and Enter do.
// The array's size is written out, so a new pair needs it raised, and a size too large would leave
// zeroed pairs that match key code 0.
constexpr std::array<std::pair<int, Key>, 36> kKeys{{
    {Qt::Key_Space, Key::Space},
    {Qt::Key_Return, Key::Enter},
    {Qt::Key_Enter, Key::Enter},
    {Qt::Key_PageDown, Key::PageDown},
    {Qt::Key_PageUp, Key::PageUp},
    {Qt::Key_Backspace, Key::Backspace},
    {Qt::Key_Delete, Key::Delete},
    {Qt::Key_Escape, Key::Escape},
    {Qt::Key_Up, Key::Up},
    {Qt::Key_Down, Key::Down},
    {Qt::Key_Left, Key::Left},
    {Qt::Key_Right, Key::Right},
    {Qt::Key_A, Key::A},
    {Qt::Key_C, Key::C},
    {Qt::Key_G, Key::G},
    {Qt::Key_P, Key::P},
    {Qt::Key_Q, Key::Q},
    {Qt::Key_S, Key::S},
    {Qt::Key_T, Key::T},
    {Qt::Key_V, Key::V},
    {Qt::Key_Z, Key::Z},
    {Qt::Key_R, Key::R},
    {Qt::Key_Home, Key::Home},
    {Qt::Key_End, Key::End},
    {Qt::Key_0, Key::Digit0},
    {Qt::Key_1, Key::Digit1},
    {Qt::Key_2, Key::Digit2},
    {Qt::Key_3, Key::Digit3},
    {Qt::Key_4, Key::Digit4},
    {Qt::Key_5, Key::Digit5},
    {Qt::Key_6, Key::Digit6},
    {Qt::Key_7, Key::Digit7},
    {Qt::Key_8, Key::Digit8},
    {Qt::Key_9, Key::Digit9},
    // A French keyboard has the comma, its keypad the point: in a dialog either
    // writes the locale's separator; on the scene the point steps the clock.
    {Qt::Key_Comma, Key::DecimalSeparator},
    {Qt::Key_Period, Key::Period},
}};

}  // namespace

std::optional<KeyDown> translateKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Tested before the table, so that Alt with a known letter is refused too. Control is let
    // through and reported in the result.
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier)) {
        return std::nullopt;
    }
    for (const auto& [qtKey, key] : kKeys) {
        if (event.key() == qtKey) {
            // Holding Ctrl+C gives Key::C with control true, auto-repeat true once Qt starts
            // repeating, and shift false.
            return KeyDown{key, modifiers.testFlag(Qt::ControlModifier), event.isAutoRepeat(),
                           modifiers.testFlag(Qt::ShiftModifier)};
        }
    }
    return std::nullopt;
}

}  // namespace pimo::desktop
