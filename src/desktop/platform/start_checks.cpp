// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/platform/start_checks.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "desktop/platform/runtime_folder.h"
#include "desktop/platform/x_screen.h"

namespace pimo::desktop {

namespace {

std::string_view environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

// Qt's platform names, separated by ';', each possibly followed by ':' and
// options; true when every one that is named is X's, as when none is.
bool onlyXPlatforms(std::string_view platforms)
{
    while (!platforms.empty()) {
        const std::size_t end = platforms.find(';');
        const std::string_view entry = platforms.substr(0, end);
        if (const std::string_view name = entry.substr(0, entry.find(':'));
            !name.empty() && name != "xcb") {
            return false;
        }
        platforms = end == std::string_view::npos ? std::string_view() : platforms.substr(end + 1);
    }
    return true;
}

void writeMessage(std::string_view message)
{
    std::fwrite(message.data(), 1, message.size(), stderr);
}

QtMessageHandler previousHandler = nullptr;

void exitOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    previousHandler(type, context, message);
    if (type == QtFatalMsg) {
        writeMessage(kDisplayFailedMessage);
        std::fflush(stderr);
        std::_Exit(1);
    }
}

}  // namespace

DisplayEnvironment displayEnvironment(int argc, char** argv)
{
    DisplayEnvironment environment{environmentValue("QT_QPA_PLATFORM"), environmentValue("DISPLAY"),
                                   environmentValue("WAYLAND_DISPLAY")};
    // Qt takes its arguments with one dash or two.
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argument(argv[i]);
        if (argument.starts_with("--")) {
            argument.remove_prefix(1);
        }
        if (argument == "-platform") {
            environment.platform = argv[i + 1];
        } else if (argument == "-display") {
            environment.display = argv[i + 1];
        }
    }
    return environment;
}

bool lacksDisplay(const DisplayEnvironment& environment)
{
    return onlyXPlatforms(environment.platform) && environment.display.empty() &&
           environment.waylandDisplay.empty();
}

bool drawsOnX(const DisplayEnvironment& environment)
{
    return onlyXPlatforms(environment.platform) && !environment.display.empty() &&
           (!environment.platform.empty() || environment.waylandDisplay.empty());
}

std::string shallowScreenMessage(int depth)
{
    const std::string bits = std::to_string(depth);
    const std::string least = std::to_string(kLeastScreenDepth);
    return "Pimo ne peut pas démarrer : l'écran n'affiche que " + bits +
           " bits par pixel, il en faut au moins " + least +
           ". / Pimo cannot start: the screen shows only " + bits +
           " bits per pixel, it needs at least " + least + ".\n";
}

std::unique_ptr<QApplication> openApplication(int& argc, char** argv,
                                              const DisplayEnvironment& environment)
{
    if (lacksDisplay(environment)) {
        writeMessage(kNoDisplayMessage);
        return nullptr;
    }
    // Asked first, so that a server that does not answer gets the program's
    // line alone, without Qt's advice to reinstall it; the probe keeps its
    // connection until Qt holds one.
    std::optional<XScreenProbe> screen;
    if (drawsOnX(environment)) {
        screen.emplace(std::string(environment.display));
        if (!screen->depth()) {
            writeMessage(kDisplayFailedMessage);
            return nullptr;
        }
        if (*screen->depth() < kLeastScreenDepth) {
            writeMessage(shallowScreenMessage(*screen->depth()));
            return nullptr;
        }
    }
    provideRuntimeFolder();
    // A display that Qt cannot open all the same makes it stop with a fatal error.
    previousHandler = qInstallMessageHandler(exitOnFatal);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    return application;
}

}  // namespace pimo::desktop
