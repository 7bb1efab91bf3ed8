#pragma once

#include "range/canon.h"

namespace pimo {

// The parameter panels, 2 to 6, hidden while the graphs are shown; panel 1 stays.
void HideParamPanels(Canon& canon);
void ShowParamPanels(Canon& canon);

}  // namespace pimo
