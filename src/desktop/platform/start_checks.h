// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <QApplication>

namespace pimo::desktop {

// What decides whether Qt can open a display: the platform asked for by the
// -platform argument or QT_QPA_PLATFORM (empty for Qt's own choice), and the
// display servers the environment names.
struct DisplayEnvironment {
    std::string_view platform;
    std::string_view display;         // the -display argument, else DISPLAY
    std::string_view waylandDisplay;  // WAYLAND_DISPLAY
};

[[nodiscard]] DisplayEnvironment displayEnvironment(int argc, char** argv);

// True when every platform asked for draws through a display server (the X
// one, or Qt's choice between X and Wayland) and the environment names none;
// the offscreen, minimal or framebuffer platforms need none.
[[nodiscard]] bool lacksDisplay(const DisplayEnvironment& environment);

// True when Qt can only draw through the X server of `display`: every platform
// asked for is X's, or Qt chooses and no Wayland server is named. Its screen
// can then be asked about before Qt opens it.
[[nodiscard]] bool drawsOnX(const DisplayEnvironment& environment);

inline constexpr std::string_view kNoDisplayMessage =
    "Pimo ne peut pas démarrer : aucun écran n'est indiqué (DISPLAY ou WAYLAND_DISPLAY). / "
    "Pimo cannot start: no display is set (DISPLAY or WAYLAND_DISPLAY).\n";
inline constexpr std::string_view kDisplayFailedMessage =
    "Pimo ne peut pas démarrer : l'écran ne répond pas. / "
    "Pimo cannot start: the display does not answer.\n";

// The one line for a screen of fewer than 16 bits per pixel.
[[nodiscard]] std::string shallowScreenMessage(int depth);

// The program's QApplication. Without a display, when the X server named does
// not answer or shows too few colours, or when Qt cannot open the display, the
// program ends here with status 1 and says why in one line on standard error,
// rather than aborting inside Qt or opening a window that stays black.
[[nodiscard]] std::unique_ptr<QApplication> openApplication(int& argc, char** argv,
                                                            const DisplayEnvironment& environment);

}  // namespace pimo::desktop
