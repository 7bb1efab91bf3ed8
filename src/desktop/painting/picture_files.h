// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include <QString>
#include <QStringView>

#include "ui/picture.h"

namespace pimo::desktop {

// Every collection that has pictures.
inline constexpr std::array kPictureSets{
    PictureSet::Canons,  PictureSet::Mediacanon, PictureSet::ToolbarIma, PictureSet::Pointeur,
    PictureSet::Dialogs, PictureSet::PanelNames, PictureSet::AxisNames};

// The resource that draws a picture; empty for no picture or an index past its set.
[[nodiscard]] QString pictureResource(Picture picture);

// The picture that the resource `resource` draws; no picture for any other name.
[[nodiscard]] Picture pictureOfResource(QStringView resource);
// Whether the picture covers its whole area in opaque colours, as a scene's
// background does: it is then drawn without an alpha channel.
[[nodiscard]] bool isOpaquePicture(Picture picture);

// The resource of the cursors' hot spots: one "file x y" line per cursor picture.
inline constexpr const char* kHotSpotsResource = ":/cursors/hotspots.txt";

}  // namespace pimo::desktop
