// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/graphes_key.h"

#include "commands/graph_mode.h"
#include "conditions/status_panels.h"
#include "range/keys.h"
#include "results/graphs.h"

namespace pimo {

void switchGraphWindow(Canon& canon)
{
    if (canon.Graphefond.Visible) {
        canon.Graphefond.Visible = false;
        canon.Toolbar1.button(keys::kGraphes).Value = 0;
        // The next opening draws from the record as it is then.
        canon.graph.Cls();
        LeaveGraphMode(canon);
        ShowParamPanels(canon);
    } else {
        canon.Toolbar1.button(keys::kGraphes).Value = 1;
        EnterGraphMode(canon);
        HideParamPanels(canon);
        DrawGraphs(canon);
    }
}

}  // namespace pimo
