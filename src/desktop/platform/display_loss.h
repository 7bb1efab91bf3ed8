// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace pimo::desktop {

inline constexpr std::string_view kDisplayLostMessage =
    "Pimo s'arrête : la connexion à l'écran est perdue. / "
    "Pimo stops: the connection to the display is lost.\n";

// Once the application holds its connection to an X server: when the
// connection breaks (the server ends, or a window manager's kill cuts the
// program off), the program ends with status 1 and its own line, where Qt
// and the X library would each print theirs in English only. Does nothing
// on another platform.
void endClearlyWhenTheDisplayIsLost();

}  // namespace pimo::desktop
