// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conditions/status_panels.h"

#include "conditions/help.h"
#include "conditions/parameter_dialogs.h"

namespace pimo {

namespace {

constexpr std::size_t kFirstParameterPanel = 2;
constexpr std::size_t kLastParameterPanel = 6;

void showParamPanels(Canon& canon, bool visible)
{
    for (std::size_t index = kFirstParameterPanel; index <= kLastParameterPanel; ++index) {
        canon.StatusBar1.panel(index).Visible = visible;
    }
}

}  // namespace

void StatusBar1_PanelClick(Canon& canon, Panel& panel)
{
    // A hidden panel cannot be clicked: in graph mode no dialog may open.
    if (!panel.Visible) {
        return;
    }
    if (ParameterDialog* dialog = dialogOpenedBy(canon, panel.Key)) {
        openParameterDialog(canon, panel, *dialog);
    } else if (&panel == &canon.StatusBar1.panel(1)) {
        // The help notice keeps its promise: it opens the help, and closes it again.
        toggleHelp(canon);
    }
}

void HideParamPanels(Canon& canon)
{
    showParamPanels(canon, false);
}

void ShowParamPanels(Canon& canon)
{
    showParamPanels(canon, true);
}

}  // namespace pimo
