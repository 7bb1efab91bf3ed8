// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "shell/event.h"

class QKeyEvent;

namespace pimo::desktop {

// The core's key for a key event; none for a key the program does not know,
// or one pressed with Alt or the system key, which belong to the desktop.
// Shift and the keypad do not change a key: the digits of a French keyboard's
// top row, typed with Shift, and those of the keypad are the same digits.
// Shift is told, for the one key that looks at it.
[[nodiscard]] std::optional<KeyDown> translateKey(const QKeyEvent& event);

}  // namespace pimo::desktop
