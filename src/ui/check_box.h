// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace pimo {

// A check box with its caption at its right.
struct CheckBox {
    std::string Caption;
    float Left = 0;  // twips in its container
    float Top = 0;
    float Width = 0;
    float Height = 0;
    bool Value = false;  // checked
    bool Visible = true;
    bool Enabled = true;
};

}  // namespace pimo
