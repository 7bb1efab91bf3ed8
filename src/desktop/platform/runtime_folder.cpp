// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/platform/runtime_folder.h"

#include <array>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

namespace pimo::desktop {

namespace {

// Chooses a value for XDG_RUNTIME_DIR when the environment gives none. Candidate paths are built
// in order of preference, and the first to pass isPrivateFolderOf is set for this process and
// those it starts.
std::string environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

std::string userName(uid_t user)
{
    // getpwuid returns storage that a later call may overwrite, hence the copy; a user without an
    // entry gives an empty name.
    const passwd* entry = getpwuid(user);
    return entry != nullptr ? std::string(entry->pw_name) : std::string();
}

}  // namespace

bool isPrivateFolderOf(const std::string& path, uid_t user)
{
    struct stat status {};
    // The mask ignores the sticky and set-id bits: 01700 passes, 0750 does not.
    return !path.empty() && lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == user && (status.st_mode & 0777) == 0700;
}

std::optional<std::string> firstPrivateFolder(std::span<const std::string> candidates, uid_t user)
{
    for (const std::string& candidate : candidates) {
        if (isPrivateFolderOf(candidate, user)) {
            return candidate;
        }
    }
    return std::nullopt;
}

void provideRuntimeFolder()
{
    if (!environmentValue("XDG_RUNTIME_DIR").empty()) {
        return;
    }
    // Qt checks the folder against the effective user, and names its own after that user.
    const uid_t user = geteuid();
    const std::string name = userName(user);
    // Without a user name the second place stays empty, and isPrivateFolderOf refuses an empty
    // path.
    const std::array<std::string, 3> candidates{
        "/run/user/" + std::to_string(user),
        name.empty() ? std::string()
                     : QFile::encodeName(QDir::tempPath()).toStdString() + "/runtime-" + name,
        environmentValue("HOME")};
    if (const auto folder = firstPrivateFolder(candidates, user)) {
        // The 1 allows overwriting, needed when the variable exists but is empty.
        setenv("XDG_RUNTIME_DIR", folder->c_str(), 1);
    }
}

}  // namespace pimo::desktop
