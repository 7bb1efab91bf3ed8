// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "range/canon.h"

namespace pimo {

// Key "Annuler": stops an untraced flight, or takes back the last traced shot
// (in flight or landed) with its dots, its legend line and its record entry.
void undoCommand(Canon& canon);

// Key "Effacer": takes away every trace dot, the legend and the shot record,
// and gives the target back.
void eraseCommand(Canon& canon);

}  // namespace pimo
