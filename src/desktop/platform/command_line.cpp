// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/platform/command_line.h"

#include <algorithm>
#include <array>
#include <vector>

#include "desktop/platform/program_identity_values.h"

namespace pimo::desktop {

namespace {

// Qt's options that take the next argument as their value: QGuiApplication's,
// QApplication's and the X platform's.
constexpr std::array<std::string_view, 13> kQtOptionsWithValue{
    "-platform",    "-platformpluginpath", "-platformtheme", "-plugin",  "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle",       "-session",       "-display", "-geometry",
    "-style",       "-stylesheet",         "-name",
};
// Qt's options that stand alone, and those written -option=value.
constexpr std::array<std::string_view, 5> kQtFlags{"-reverse", "-widgetcount", "-sync", "-nograb",
                                                   "-dograb"};
// The "=" belongs to each prefix, so "-style=fusion" matches here, "-stylesheet=a.qss" does not
// match "-style=", and a bare "-style" stays with the options that take a separate value.
constexpr std::array<std::string_view, 3> kQtOptionsWithAttachedValue{
    "-style=", "-stylesheet=", "-qmljsdebugger="};

bool isOneOf(std::string_view argument, std::span<const std::string_view> options)
{
    return std::ranges::find(options, argument) != options.end();
}

// Qt takes its options with one dash or two.
std::string_view asQtOption(std::string_view argument)
{
    // Only one dash goes, so "--style" becomes "-style" while "---style" becomes "--style" and
    // matches nothing. A bare "--" becomes "-", which is in no list either, and ends as an unknown
    // option.
    if (argument.starts_with("--")) {
        argument.remove_prefix(1);
    }
    return argument;
}

// Only this helper fills `refusal`; the other results leave it empty.
CommandLine refused(std::string line)
{
    return {CommandLineAction::Refuse, std::move(line)};
}

CommandLine unknownOption(std::string_view argument)
{
    const std::string option(argument);
    return refused("pimo : option inconnue « " + option + " » (pimo --help donne les options). / " +
                   "pimo: unknown option '" + option + "' (pimo --help lists the options).\n");
}

CommandLine strayArgument(std::string_view argument)
{
    const std::string text(argument);
    return refused("pimo : argument inattendu « " + text +
                   " » : Pimo n'ouvre aucun fichier (pimo --help donne les options). / " +
                   "pimo: unexpected argument '" + text +
                   "': Pimo opens no file (pimo --help lists the options).\n");
}

CommandLine missingValue(std::string_view option)
{
    const std::string text(option);
    return refused("pimo : l'option « " + text + " » attend une valeur. / " + "pimo: option '" +
                   text + "' needs a value.\n");
}

}  // namespace

CommandLine readCommandLine(std::span<const std::string_view> arguments)
{
    // The index is advanced by hand inside the loop when an option takes a value. With "-platform
    // xcb --version", the first pass skips "xcb" and the second reads "--version", giving
    // ShowVersion.
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string_view argument = arguments[at];
        // The program's own options are matched as typed, before any dash is removed, so "--h" and
        // "-version" are unknown options. Being tested only where an option may stand, "--help"
        // right after "-platform" is taken as that option's value and does not show the usage.
        if (argument == "--help" || argument == "-h") {
            return {CommandLineAction::ShowUsage, {}};
        }
        if (argument == "--version") {
            return {CommandLineAction::ShowVersion, {}};
        }
        const std::string_view qtOption = asQtOption(argument);
        if (isOneOf(qtOption, kQtOptionsWithValue)) {
            // An option in last place has nothing to take. The message quotes `argument` and not
            // `qtOption`, so the user sees the dashes as typed.
            if (at + 1 == arguments.size()) {
                return missingValue(argument);
            }
            // The value is stepped over unread, which lets it start with a dash or be a plain word
            // without being refused.
            ++at;
        } else if (isOneOf(qtOption, kQtFlags) ||
                   std::ranges::any_of(kQtOptionsWithAttachedValue, [qtOption](auto prefix) {
                       return qtOption.starts_with(prefix);
                   })) {
            continue;
        } else if (argument.starts_with('-') && argument != "-") {
            return unknownOption(argument);
        } else {
            // Plain words, an empty argument and a lone "-" end here.
            return strayArgument(argument);
        }
    }
    // Reached with no arguments at all, or when each one belonged to Qt. The default CommandLine
    // means Run.
    return {};
}

CommandLine readCommandLine(int argc, char** argv)
{
    // std::min covers an `argc` of 0, where skipping the program's name would start the range past
    // its end; with an `argc` of 3 the vector holds two views. These point into `argv`, and a
    // refusal copies the text it quotes, so the result does not depend on the vector.
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    return readCommandLine(arguments);
}

std::string usageText()
{
    // Nothing ties this list to readCommandLine: an option added there needs its line here too.
    return "Utilisation : pimo [option] / Usage: pimo [option]\n"
           "Pimo, le mouvement d'un projectile pour la classe, s'ouvre en plein écran. / "
           "Pimo, projectile motion for the classroom, opens full screen.\n"
           "  -h, --help   affiche cette aide / prints this help\n"
           "  --version    affiche la version et la licence / prints the version and the licence\n"
           "Les options de Qt (-platform, -display, -style...) sont acceptées. / "
           "Qt's options (-platform, -display, -style...) are accepted.\n"
           "man pimo décrit le programme et ses touches. / "
           "man pimo describes the program and its keys.\n";
}

std::string versionText()
{
    // Starting from a std::string lets + join what follows, since two plain literals cannot be
    // added.
    return std::string("Pimo ") + identity::kVersion +
           "\n"
           "Copyright © 2026 les développeurs de Pimo / The Pimo developers\n"
           "Licence GPL-3.0-or-later : logiciel libre, sans aucune garantie. / "
           "License GPL-3.0-or-later: free software, with no warranty.\n";
}

}  // namespace pimo::desktop
