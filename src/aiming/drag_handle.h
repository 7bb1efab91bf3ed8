// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "range/canon.h"

namespace pimo {

// A press on the handle of a drag starts it, unless a ball is in flight.
inline void grabHandle(const Canon& canon, bool onHandle, bool& dragging)
{
    if (!canon.TimeB.Enabled && onHandle) {
        dragging = true;
    }
}

// The hand over what can be dragged, the default arrow elsewhere; the hand's
// picture stays the control's icon under the arrow.
inline void showHandOver(PointerShape& pointer, bool overHandle, const PointerShape& hand)
{
    if (overHandle) {
        pointer = hand;
    } else {
        pointer.MousePointer = MousePointer::Default;
    }
}

}  // namespace pimo
