// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/toolbar_pointer.h"

namespace pimo {

void Toolbar1_MouseMove(Toolbar& toolbar)
{
    toolbar.Pointer.MouseIcon = Picture{PictureSet::Pointeur, 1};
    toolbar.Pointer.MousePointer = MousePointer::Custom;
}

}  // namespace pimo
