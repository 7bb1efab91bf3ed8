#pragma once

#include "range/canon.h"

namespace pimo {

// Gives the scene window the commands and procedures of every subsystem that
// the firing range reaches without including them.
void installHandlers(Canon& canon);

}  // namespace pimo
