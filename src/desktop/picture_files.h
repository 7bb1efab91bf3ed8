#pragma once

#include <QString>

#include "ui/picture.h"

namespace pimo::desktop {

// The resource that draws a picture; empty for no picture or an index past its set.
[[nodiscard]] QString pictureResource(Picture picture);

// Whether the picture covers its whole area in opaque colours, as a scene's
// background does: it is then drawn without an alpha channel.
[[nodiscard]] bool isOpaquePicture(Picture picture);

// The resource of the cursors' hot spots: one "file x y" line per cursor picture.
inline constexpr const char* kHotSpotsResource = ":/cursors/hotspots.txt";

}  // namespace pimo::desktop
