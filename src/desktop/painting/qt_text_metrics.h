// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/ports.h"

namespace pimo::desktop {

// Measures texts with the stand-in fonts at scale 1, as the views paint them.
class QtTextMetrics final : public TextMetrics {
public:
    [[nodiscard]] TextExtent Measure(std::string_view text, const Font& font) const override;
};

}  // namespace pimo::desktop
