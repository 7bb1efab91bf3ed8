#pragma once

namespace pimo {

// Twips in a pixel of the layout; positions on forms, the toolbar, the legend
// and the graph frame are in twips.
inline constexpr float kTwipsPerPixel = 15;

}  // namespace pimo
