// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "ui/picture_box.h"

namespace pimo::testing {

// The visible windowless controls of a picture box, back to front.
[[nodiscard]] inline std::vector<Child> visibleChildren(const PictureBox& box)
{
    std::vector<Child> shown;
    box.forEachChild([&shown](const Child& child) {
        if (isShown(child)) {
            shown.push_back(child);
        }
    });
    return shown;
}

}  // namespace pimo::testing
