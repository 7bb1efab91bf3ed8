// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/platform/virtual_display.h"

#include "shell/application.h"

namespace pimo::desktop {

// Derives the screen's sizes and scale from layoutPixels(), which picks the requested mode, else
// the native size, else the layout's own. Nothing is cached, so a ShowMode() call counts from the
// next question on.
VirtualDisplay::VirtualDisplay(QSize nativePixels, qreal devicePixelRatio)
    : native_(nativePixels), devicePixelRatio_(devicePixelRatio)
{
}

QSize VirtualDisplay::layoutPixels() const
{
    const QSize layout(static_cast<int>(kLayoutWidth), static_cast<int>(kLayoutHeight));
    const bool nativeHoldsLayout =
        native_.width() >= layout.width() && native_.height() >= layout.height();
    return virtual_.value_or(nativeHoldsLayout ? native_ : layout);
}

double VirtualDisplay::DevicePixelsPerPixel() const
{
    // A fit scale of 1.5 at a pixel ratio of 2 gives 3 device pixels.
    return Viewport::fit(QSizeF(layoutPixels()), QSizeF(native_)).scale() * devicePixelRatio_;
}

float VirtualDisplay::ScreenWidth() const
{
    return static_cast<float>(layoutPixels().width()) * TwipsPerPixelX();
}

float VirtualDisplay::ScreenHeight() const
{
    return static_cast<float>(layoutPixels().height()) * TwipsPerPixelY();
}

void VirtualDisplay::ShowMode(PixelSize mode)
{
    const QSize requested(mode.width, mode.height);
    // An empty size, such as 0x600, also clears the mode, so layoutPixels() never returns it.
    if (requested == native_ || requested.isEmpty()) {
        virtual_.reset();
    } else {
        virtual_ = requested;
    }
}

}  // namespace pimo::desktop
