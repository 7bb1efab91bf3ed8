// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "process_probe.h"

#include <fstream>
#include <spawn.h>
#include <string_view>

// Starts a child process with an adjusted copy of this process's environment, and reads a
// process's resident memory from Linux's /proc. The caller must still wait for the child it gets.
extern char** environ;

namespace pimo::bench {

namespace {

// Cuts at the first '=', so "A=b=c" gives "A"; without one, the whole string is the name.
std::string_view nameOf(std::string_view assignment)
{
    return assignment.substr(0, assignment.find('='));
}

}  // namespace

pid_t spawnProgram(const std::string& program, const std::vector<std::string>& arguments,
                   const std::vector<std::string>& overrides)
{
    // Overrides go in first, and an inherited variable is added only when none of them has its
    // name.
    std::vector<std::string> environment(overrides);
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view name = nameOf(*variable);
        bool replaced = false;
        for (const std::string& override : overrides) {
            replaced = replaced || nameOf(override) == name;
        }
        if (!replaced) {
            environment.emplace_back(*variable);
        }
    }
    // These pointers lead into the strings of `environment`, which must not grow or go away before
    // the spawn.
    std::vector<char*> envp;
    for (std::string& variable : environment) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> args{program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : args) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    // The path is used as given, with no search of PATH.
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) {
        return 0;
    }
    return child;
}

double residentMebibytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string field;
    while (status >> field) {
        if (field == "VmRSS:") {
            double kibibytes = 0;
            status >> kibibytes;
            // The kernel counts in units of 1024 bytes: 51200 gives 50.
            return kibibytes / 1024;
        }
    }
    return 0;
}

}  // namespace pimo::bench
