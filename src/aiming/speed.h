// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "range/canon.h"

namespace pimo {

// The speed panel "vitini" shows `Vo` as a whole number, and the panels are refitted.
void showSpeed(Canon& canon);

// `Vo` takes `speed`, the vector's components follow along the current angle,
// and the speed panel shows it. Nothing is drawn.
void applySpeed(Canon& canon, double speed);

}  // namespace pimo
