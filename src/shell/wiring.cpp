#include "shell/wiring.h"

#include "aiming/overlay.h"
#include "commands/graphes_key.h"
#include "conditions/parameter_dialogs.h"
#include "range/firing.h"
#include "range/keys.h"
#include "shell/timed_quit.h"

namespace pimo {

void installHandlers(Canon& canon)
{
    CommandTable& toolbar = canon.handlers.toolbar;
    toolbar.install(keys::kFeu, fire);
    toolbar.install(keys::kAxes, axesCommand);
    toolbar.install(keys::kGraphes, switchGraphWindow);
    toolbar.install(keys::kQuitter, startTimedQuit);
    installParameterDialogs(canon);
}

}  // namespace pimo
