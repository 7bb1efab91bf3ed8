// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string>
#include <string_view>

namespace pimo::desktop {

// What the command line asks for. Qt's own options (-platform, -display,
// -style...) pass through to Qt and leave the program's choice alone.
enum class CommandLineAction {
    Run,          // open the window
    ShowUsage,    // --help, -h
    ShowVersion,  // --version
    Refuse,       // an unknown option or a stray argument
};

struct CommandLine {
    CommandLineAction action = CommandLineAction::Run;
    std::string refusal;  // for Refuse: the one line that says why
};

// Reads the arguments after the program's name. The first option of the
// program's own decides; anything refused ends the reading.
[[nodiscard]] CommandLine readCommandLine(std::span<const std::string_view> arguments);
[[nodiscard]] CommandLine readCommandLine(int argc, char** argv);

// The texts the program prints for --help and --version, each line in French
// then in English, as its start-up errors are.
[[nodiscard]] std::string usageText();
[[nodiscard]] std::string versionText();

// The exit status of a command line refused, as command-line programs use it.
inline constexpr int kUsageErrorStatus = 2;

}  // namespace pimo::desktop
