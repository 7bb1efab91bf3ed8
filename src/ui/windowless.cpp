// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windowless.h"

#include "ui/ports.h"

namespace pimo {

// Sizes labels and images from pixel extents times the container's units per pixel: at 0.5 units
// per pixel, 34 pixels become 17 units. Left and Top stay as they are, so a control grows or
// shrinks from that corner.
void autoSize(Label& label, const TextMetrics& metrics, float unitsPerPixel)
{
    const TextExtent extent = metrics.Measure(label.Caption, label.Font);
    label.Width = static_cast<float>(extent.width) * unitsPerPixel;
    label.Height = static_cast<float>(extent.height) * unitsPerPixel;
}

void setPicture(Image& image, Picture picture, float unitsPerPixel)
{
    const PixelSize size = pictureSize(picture);
    image.Picture = picture;
    image.Width = static_cast<float>(size.width) * unitsPerPixel;
    image.Height = static_cast<float>(size.height) * unitsPerPixel;
}

}  // namespace pimo
