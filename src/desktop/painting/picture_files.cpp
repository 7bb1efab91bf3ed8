// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/painting/picture_files.h"

#include <array>
#include <span>

namespace pimo::desktop {

namespace {

// Ties pictures to the files that draw them, in both directions. A picture is a set and an index
// counted from 1; the set chooses one of these arrays and the index counts along it, so the order
// of the names is part of the mapping. Cannon pictures have no array, as their names are built
// from the index. The way back tries the pictures one by one through pictureResource, so it needs
// no table of its own.
constexpr std::array<const char*, 6> kMediacanon{
    "pictures/landscape.svg",  "pictures/target.svg",     "pictures/explosion1.svg",
    "pictures/explosion2.svg", "pictures/explosion3.svg", "pictures/explosion4.svg",
};
constexpr std::array<const char*, 9> kToolbarIma{
    "pictures/toolbar/fire.svg",        "pictures/toolbar/trace.svg",
    "pictures/toolbar/eraser.svg",      "pictures/toolbar/conditions.svg",
    "pictures/toolbar/graphs.svg",      "pictures/toolbar/axes.svg",
    "pictures/toolbar/door_closed.svg", "pictures/toolbar/door_open.svg",
    "pictures/toolbar/undo.svg",
};
constexpr std::array<const char*, 3> kPointeur{
    "cursors/hand_point.svg",
    "cursors/hand_open.svg",
    "cursors/hand_grip.svg",
};
constexpr std::array<const char*, 5> kDialogs{
    "pictures/dialogs/speed.svg",    "pictures/dialogs/angle.svg",   "pictures/dialogs/mass.svg",
    "pictures/dialogs/timestep.svg", "pictures/dialogs/gravity.svg",
};
// The same five subjects as kDialogs in another order: gravity is third here and fifth there, so
// an index of one set does not fit the other.
constexpr std::array<const char*, 5> kPanelNames{
    "pictures/panels/speed.svg", "pictures/panels/angle.svg",    "pictures/panels/gravity.svg",
    "pictures/panels/mass.svg",  "pictures/panels/timestep.svg",
};
constexpr std::array<const char*, 2> kAxisNames{
    "pictures/axes/x_name.svg",
    "pictures/axes/z_name.svg",
};
constexpr int kCannonPositions = 19;

std::span<const char* const> filesOf(PictureSet set)
{
    switch (set) {
        case PictureSet::Mediacanon:
            return kMediacanon;
        case PictureSet::ToolbarIma:
            return kToolbarIma;
        case PictureSet::Pointeur:
            return kPointeur;
        case PictureSet::Dialogs:
            return kDialogs;
        case PictureSet::PanelNames:
            return kPanelNames;
        case PictureSet::AxisNames:
            return kAxisNames;
        // Neither has an array; pictureResource deals with Canons before it asks.
        case PictureSet::None:
        case PictureSet::Canons:
            break;
    }
    return {};
}

}  // namespace

QString pictureResource(Picture picture)
{
    // The number in the name has two digits and is one less than the index: picture 1 is
    // cannon00.svg and picture 19 is cannon18.svg.
    if (picture.set == PictureSet::Canons) {
        if (picture.index < 1 || picture.index > kCannonPositions) {
            return {};
        }
        // Cannon picture i stands at 5 x (i - 1) degrees.
        return QStringLiteral(":/pictures/cannon%1.svg")
            .arg(picture.index - 1, 2, 10, QLatin1Char('0'));
    }
    const std::span<const char* const> files = filesOf(picture.set);
    // The test for less than 1 comes first, so the cast never sees a negative index; a set without
    // an array has size 0 and refuses every index.
    if (picture.index < 1 || static_cast<std::size_t>(picture.index) > files.size()) {
        return {};
    }
    return QStringLiteral(":/") + QLatin1String(files[static_cast<std::size_t>(picture.index - 1)]);
}

Picture pictureOfResource(QStringView resource)
{
    for (const PictureSet set : kPictureSets) {
        for (int index = 1; index <= pictureCount(set); ++index) {
            const Picture picture{set, static_cast<std::int16_t>(index)};
            if (pictureResource(picture) == resource) {
                return picture;
            }
        }
    }
    return {};
}

bool isOpaquePicture(Picture picture)
{
    return picture == Picture{PictureSet::Mediacanon, 1};
}

}  // namespace pimo::desktop
