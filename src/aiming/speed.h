// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "range/canon.h"
#include "range/launch_settings.h"

namespace pimo {

// The speed panel "vitini" shows `Vo` as a whole number, and the panels are refitted.
void showSpeed(Canon& canon);

// `Vo` takes `speed`, the vector's components follow along the current angle
// (or are those of the vector `drawn` by a drag, which keeps its exact length),
// and the speed panel shows it. Nothing is drawn.
void applySpeed(Canon& canon, double speed, std::optional<VelocityComponents> drawn = std::nullopt);

}  // namespace pimo
