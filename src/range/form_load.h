#pragma once

#include "range/canon.h"

namespace pimo {

// The scene window's load event: pictures, scale, layout from the screen size,
// firing tables and every start value.
void Form_Load(Canon& canon);

// Refits status panel 1 so that the six panels end 50 twips short of the right
// edge of the scene picture; called after every write of a panel text.
void FitStatusPanel(Canon& canon);

// Angles are turned into degrees and back with this value of pi, so that
// multiples of 5 degrees come back whole.
inline constexpr double kPi = 3.14159;

}  // namespace pimo
