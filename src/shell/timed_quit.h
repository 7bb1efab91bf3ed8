// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "range/canon.h"

namespace pimo {

struct Application;

// Key "Quitter": the door opens and the two-second quit begins; the program
// keeps working meanwhile.
void startTimedQuit(Canon& canon);

// One second after the click: the door closes again and the last second starts.
// Later ticks repeat this without further effect.
void timequit1_Timer(Canon& canon);

// Two seconds after the click: the frame is unloaded and the program ends.
void Timequit2_Timer(Application& app);

}  // namespace pimo
