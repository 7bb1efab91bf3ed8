// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/start_checks.h"

#include <cstdio>
#include <cstdlib>

#include "desktop/font_stand_ins.h"

namespace pimo::desktop {

namespace {

// Builds the QApplication only when there is a display to try, and turns a fatal error during its
// construction into a short message and exit status 1. openApplication gathers the platform and
// display names and returns null when lacksDisplay finds nothing to draw on; otherwise exitOnFatal
// is Qt's message handler just while the constructor runs. The font warnings are a separate step
// that goes straight to standard error.
std::string_view environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

// Qt's platform names, separated by ';', each possibly followed by ':' and options.
bool onlyDisplayServerPlatforms(std::string_view platforms)
{
    while (!platforms.empty()) {
        const std::size_t end = platforms.find(';');
        const std::string_view entry = platforms.substr(0, end);
        // For "xcb:a;offscreen" the first name is xcb, which passes, and the second is offscreen,
        // which returns false. An empty list returns true.
        if (const std::string_view name = entry.substr(0, entry.find(':'));
            !name.empty() && name != "xcb") {
            return false;
        }
        platforms = end == std::string_view::npos ? std::string_view() : platforms.substr(end + 1);
    }
    return true;
}

// Qt's message handler is a plain function pointer and carries no state, so the handler to forward
// to is kept here.
QtMessageHandler previousHandler = nullptr;

void exitOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    previousHandler(type, context, message);
    if (type == QtFatalMsg) {
        std::fwrite(kDisplayFailedMessage.data(), 1, kDisplayFailedMessage.size(), stderr);
        std::fflush(stderr);
        // Qt aborts once a handler returns from a fatal message, so the process must end here.
        // _Exit runs no destructors or exit handlers.
        std::_Exit(1);
    }
}

void writeLine(const QString& line)
{
    const QByteArray text = line.toUtf8() + '\n';
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
}

}  // namespace

DisplayEnvironment displayEnvironment(int argc, char** argv)
{
    DisplayEnvironment environment{environmentValue("QT_QPA_PLATFORM"), environmentValue("DISPLAY"),
                                   environmentValue("WAYLAND_DISPLAY")};
    // A -platform in last place has no value and is passed over. If it is repeated the last one
    // wins, and it replaces QT_QPA_PLATFORM.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "-platform") {
            environment.platform = argv[i + 1];
        }
    }
    return environment;
}

bool lacksDisplay(const DisplayEnvironment& environment)
{
    return onlyDisplayServerPlatforms(environment.platform) && environment.display.empty() &&
           environment.waylandDisplay.empty();
}

std::unique_ptr<QApplication> openApplication(int& argc, char** argv)
{
    if (lacksDisplay(displayEnvironment(argc, argv))) {
        std::fwrite(kNoDisplayMessage.data(), 1, kNoDisplayMessage.size(), stderr);
        return nullptr;
    }
    // A display that is named but does not answer makes Qt stop with a fatal error.
    previousHandler = qInstallMessageHandler(exitOnFatal);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    return application;
}

void warnOfMissingFonts()
{
    for (const MissingFont& font : missingStandIns(isFamilyInstalled)) {
        writeLine(missingFontMessage(font));
    }
}

}  // namespace pimo::desktop
