// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/wiring.h"

#include "aiming/overlay.h"
#include "commands/graphes_key.h"
#include "commands/undo_erase.h"
#include "conditions/parameter_dialogs.h"
#include "range/firing.h"
#include "range/keys.h"
#include "range/trace_mode.h"
#include "results/legend.h"
#include "shell/timed_quit.h"

namespace pimo {

// Enters a command under each of eight toolbar keys in the table the Canon carries, then hooks the
// scroll bar and the dialogs. The commands are passed by name, not called.
void installHandlers(Canon& canon)
{
    CommandTable& toolbar = canon.handlers.toolbar;
    toolbar.install(keys::kFeu, fire);
    toolbar.install(keys::kAxes, axesCommand);
    toolbar.install(keys::kTrace, traceCommand);
    toolbar.install(keys::kAnnuler, undoCommand);
    toolbar.install(keys::kEffacer, eraseCommand);
    toolbar.install(keys::kGraphes, switchGraphWindow);
    toolbar.install(keys::kCondini, condiniCommand);
    toolbar.install(keys::kQuitter, startTimedQuit);

    // The lambda keeps a reference to the Canon, which must therefore outlive this handler and
    // stay at its address.
    canon.VScrolleg.Change = [&canon] { VScrolleg_Change(canon); };
    installParameterDialogs(canon);
}

}  // namespace pimo
