#pragma once

#include <variant>
#include <vector>

#include "range/canon.h"

namespace pimo {

// A windowless control of the scene picture, for whoever draws it.
using SceneItem = std::variant<const Shape*, const Line*, const Label*, const Image*>;

// The visible windowless controls of `Fond`, back to front.
[[nodiscard]] std::vector<SceneItem> visibleSceneItems(const Canon& canon);

}  // namespace pimo
