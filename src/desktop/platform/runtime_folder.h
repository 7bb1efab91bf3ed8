// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string>
#include <sys/types.h>

namespace pimo::desktop {

// A folder that `user` owns and that nobody else may enter (mode 0700), a
// real folder and not a link to one: what Qt takes as a runtime folder.
[[nodiscard]] bool isPrivateFolderOf(const std::string& path, uid_t user);

// The first of `candidates` that is a private folder of `user`.
[[nodiscard]] std::optional<std::string> firstPrivateFolder(std::span<const std::string> candidates,
                                                            uid_t user);

// Where XDG_RUNTIME_DIR is unset (su, sudo, kiosk sessions), Qt creates a
// runtime folder under the temporary folder; the program writes nothing, so
// it points the variable at a folder that already exists and is the user's
// own: the session's runtime folder, the one Qt made on an earlier run, or the
// home folder. With none of them private, it leaves the variable unset.
// Needs no QCoreApplication, and runs before there is one.
void provideRuntimeFolder();

}  // namespace pimo::desktop
