// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace pimo {

// A font as the scene asks for it; the front-end picks an installed stand-in.
struct Font {
    std::string name = "MS Sans Serif";
    float size = 8.25F;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace pimo
