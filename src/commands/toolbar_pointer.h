#pragma once

#include "ui/toolbar.h"

namespace pimo {

// Mouse travel over the toolbar, disabled buttons included: the pointing hand.
void Toolbar1_MouseMove(Toolbar& toolbar);

}  // namespace pimo
