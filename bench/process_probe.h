// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace pimo::bench {

// Starts `program` with `arguments` in the caller's environment, with each
// "NAME=VALUE" of `overrides` replacing or adding that variable; 0 on failure.
[[nodiscard]] pid_t spawnProgram(const std::string& program,
                                 const std::vector<std::string>& arguments,
                                 const std::vector<std::string>& overrides = {});

// Resident memory of a process, in mebibytes; 0 when it cannot be read.
[[nodiscard]] double residentMebibytes(pid_t pid);

}  // namespace pimo::bench
