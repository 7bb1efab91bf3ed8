#pragma once

#include "ui/status_bar.h"

namespace pimo {

// The status bar's six panels: the help notice, then the five parameters.
[[nodiscard]] StatusBar makeStatusBar(const TextMetrics& metrics, float twipsPerPixel);

}  // namespace pimo
