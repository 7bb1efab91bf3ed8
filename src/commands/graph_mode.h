// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "range/canon.h"

namespace pimo {

// The toolbar while the graphs are shown: only "Graphes", "Condini" and
// "Quitter" stay enabled.
void EnterGraphMode(Canon& canon);

// The toolbar after the graphs: every button enabled but "Effacer" without
// traces; it restores no earlier state.
void LeaveGraphMode(Canon& canon);

}  // namespace pimo
