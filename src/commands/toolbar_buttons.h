#pragma once

#include "ui/toolbar.h"

namespace pimo {

// The toolbar's fifteen buttons in their order, with keys and tool tips;
// `twipsPerPixel` sizes them for their 32 x 32 pictures.
[[nodiscard]] Toolbar makeToolbar(float twipsPerPixel);

// Mouse travel over the toolbar, disabled buttons included: the pointing hand.
void Toolbar1_MouseMove(Toolbar& toolbar);

}  // namespace pimo
