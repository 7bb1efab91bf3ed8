#pragma once

#include <cstdint>

#include "range/canon.h"

namespace pimo {

// The steps trace mode adds to a shot. Until traced shots are recorded, a
// traced shot flies and ends as an untraced one.

// Admission of a traced shot before it is fired; false refuses it.
[[nodiscard]] bool admitTracedShot(Canon& canon);

// The member of `boulet` that a traced flight's tick places.
[[nodiscard]] std::int16_t loadTraceDot(Canon& canon);

// What the end of a traced shot does in place of disabling "Annuler".
void endTracedShot(Canon& canon);

}  // namespace pimo
