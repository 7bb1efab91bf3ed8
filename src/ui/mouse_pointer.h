// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "ui/picture.h"

namespace pimo {

// `MousePointer` 0 is the default arrow, 99 the control's own `MouseIcon`.
enum class MousePointer : std::int16_t { Default = 0, Custom = 99 };

struct PointerShape {
    pimo::MousePointer MousePointer = pimo::MousePointer::Default;
    Picture MouseIcon;

    friend constexpr bool operator==(const PointerShape&, const PointerShape&) = default;
};

}  // namespace pimo
