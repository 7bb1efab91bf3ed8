// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "range/toolbar_click.h"

namespace pimo {

void Toolbar1_ButtonClick(Canon& canon, const Button& button)
{
    // A disabled or hidden button cannot be clicked; a slip of the caller changes nothing.
    if (!button.Enabled || !button.Visible) {
        return;
    }
    if (const Command command = canon.handlers.toolbar.find(button.Key)) {
        command(canon);
    }
}

}  // namespace pimo
