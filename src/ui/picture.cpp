// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/picture.h"

#include <array>

namespace pimo {

namespace {

// Answers how many pictures a set holds and how large each is, from fixed tables. The size lookup
// relies on the count to reject bad indexes first, and the last three sets take their count from
// their table's length.
constexpr PixelSize kCannonSize{69, 94};
constexpr PixelSize kTargetSize{109, 94};
constexpr PixelSize kIconSize{32, 32};
// The gravity dialog is taller: its preset buttons stand in a row under the slider.
constexpr std::array<PixelSize, 5> kDialogSizes{
    {{363, 145}, {363, 145}, {363, 145}, {363, 145}, {363, 255}}};
// Not the dialogs' order: gravity is third here but fifth there, so an index does not carry over
// between the two sets.
constexpr std::array<PixelSize, 5> kPanelNameSizes{
    {{80, 22}, {47, 22}, {78, 22}, {54, 22}, {60, 22}}};
constexpr std::array<PixelSize, 2> kAxisNameSizes{{{48, 22}, {22, 48}}};

}  // namespace

int pictureCount(PictureSet set)
{
    switch (set) {
        case PictureSet::None:
            return 0;
        case PictureSet::Canons:
            return 19;
        case PictureSet::Mediacanon:
            return 6;
        case PictureSet::ToolbarIma:
            return 9;
        case PictureSet::Pointeur:
            return 3;
        case PictureSet::Dialogs:
            return static_cast<int>(kDialogSizes.size());
        case PictureSet::PanelNames:
            return static_cast<int>(kPanelNameSizes.size());
        case PictureSet::AxisNames:
            return static_cast<int>(kAxisNameSizes.size());
    }
    // Reached only by a value outside the enumerators.
    return 0;
}

PixelSize pictureSize(Picture picture)
{
    // Cannon 19 passes, 20 gives 0 by 0; None counts 0 pictures, so its every index stops here.
    if (picture.index < 1 || picture.index > pictureCount(picture.set)) {
        return {};
    }
    // Numbers start at 1, slots at 0: dialog 5 reads slot 4, 363 by 255.
    const auto slot = static_cast<std::size_t>(picture.index - 1);
    switch (picture.set) {
        case PictureSet::None:
            return {};
        case PictureSet::Canons:
            return kCannonSize;
        case PictureSet::Mediacanon:
            // Pictures 2 to 6 share one size, the explosion frames included.
            return picture.index == 1 ? kLandscapeSize : kTargetSize;
        case PictureSet::ToolbarIma:
        case PictureSet::Pointeur:
            return kIconSize;
        case PictureSet::Dialogs:
            return kDialogSizes.at(slot);
        case PictureSet::PanelNames:
            return kPanelNameSizes.at(slot);
        case PictureSet::AxisNames:
            return kAxisNameSizes.at(slot);
    }
    return {};
}

}  // namespace pimo
