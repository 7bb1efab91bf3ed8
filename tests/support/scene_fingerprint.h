// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "range/canon.h"

namespace pimo::testing {

// Everything a pupil could tell apart on the screen, and the state behind it,
// written out so that two equal fingerprints mean nothing changed.
[[nodiscard]] std::string sceneFingerprint(const Canon& canon);

}  // namespace pimo::testing
