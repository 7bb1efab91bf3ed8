// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "range/canon.h"

namespace pimo::testing {

// How the fingerprint takes the controls created at run time (the dots, the
// arc's dots, the legend's swatches): read one by one, or only counted, for
// a check that also finds no change noted by their picture boxes, which
// tells as much without reading tens of thousands of dots.
enum class CreatedControls : std::uint8_t { Read, Counted };

// Everything a pupil could tell apart on the screen, and the state behind it,
// hashed so that two equal fingerprints mean nothing changed (but once in 2⁶⁴).
[[nodiscard]] std::string sceneFingerprint(const Canon& canon,
                                           CreatedControls created = CreatedControls::Read);

}  // namespace pimo::testing
