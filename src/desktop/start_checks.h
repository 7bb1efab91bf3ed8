// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string_view>

#include <QApplication>

namespace pimo::desktop {

// What decides whether Qt can open a display: the platform asked for by the
// -platform argument or QT_QPA_PLATFORM (empty for Qt's own choice), and the
// display servers the environment names.
struct DisplayEnvironment {
    std::string_view platform;
    std::string_view display;         // DISPLAY
    std::string_view waylandDisplay;  // WAYLAND_DISPLAY
};

[[nodiscard]] DisplayEnvironment displayEnvironment(int argc, char** argv);

// True when every platform asked for draws through a display server (the X
// one, or Qt's choice between X and Wayland) and the environment names none;
// the offscreen, minimal or framebuffer platforms need none.
[[nodiscard]] bool lacksDisplay(const DisplayEnvironment& environment);

inline constexpr std::string_view kNoDisplayMessage =
    "Pimo ne peut pas démarrer : aucun écran n'est indiqué (DISPLAY ou WAYLAND_DISPLAY). / "
    "Pimo cannot start: no display is set (DISPLAY or WAYLAND_DISPLAY).\n";
inline constexpr std::string_view kDisplayFailedMessage =
    "Pimo ne peut pas démarrer : l'écran ne répond pas. / "
    "Pimo cannot start: the display does not answer.\n";

// The program's QApplication. Without a display, or when Qt cannot open the
// one named, the program ends here with status 1 and says why on standard
// error, rather than aborting inside Qt.
[[nodiscard]] std::unique_ptr<QApplication> openApplication(int& argc, char** argv);

// Says on standard error which stand-in font is missing and which package
// brings it: another font then measures the texts, and the layout may not fit.
void warnOfMissingFonts();

}  // namespace pimo::desktop
