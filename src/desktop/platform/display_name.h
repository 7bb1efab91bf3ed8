// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace pimo::desktop {

// One spelling for each X server that a DISPLAY value reaches, without the
// screen number: ":0", ":0.1", "unix:0", "unix/:0" and, for the X libraries
// that take a socket's path, "/tmp/.X11-unix/X0"
// all reach the local server 0 through its socket, and give ":0"; a host
// keeps its name in lower case, a TCP protocol prefix is dropped. A host
// reached over TCP, "localhost" included, stays apart from the local socket,
// since another server (an ssh tunnel's) may listen there. A value that names
// no server is kept as it is.
[[nodiscard]] std::string serverOfDisplay(std::string_view display);

}  // namespace pimo::desktop
