// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "range/canon.h"

namespace pimo {

// A click on a status panel: a parameter panel presses in and opens its dialog;
// panel 1 opens or closes the help. A hidden panel does nothing.
void StatusBar1_PanelClick(Canon& canon, Panel& panel);

// Panels 2 to 6 hidden, so that no value can change while the graphs are shown,
// and shown again; panel 1 stays.
void HideParamPanels(Canon& canon);
void ShowParamPanels(Canon& canon);

}  // namespace pimo
