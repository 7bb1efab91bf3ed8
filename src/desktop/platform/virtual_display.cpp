// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/platform/virtual_display.h"

#include "shell/application.h"

namespace pimo::desktop {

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

bool VirtualDisplay::EnumDisplaySettings(std::uint32_t modeNumber, DevMode& mode)
{
    if (modeNumber > 0) {
        return false;
    }
    mode.Fields = DM_PELSWIDTH | DM_PELSHEIGHT;
    mode.PelsWidth = static_cast<std::uint32_t>(native_.width());
    mode.PelsHeight = static_cast<std::uint32_t>(native_.height());
    return true;
}

void VirtualDisplay::ChangeDisplaySettings(const DevMode& mode)
{
    // Only the fields the record selects change; the others keep the current mode.
    QSize requested = layoutPixels();
    if ((mode.Fields & DM_PELSWIDTH) != 0) {
        requested.setWidth(static_cast<int>(mode.PelsWidth));
    }
    if ((mode.Fields & DM_PELSHEIGHT) != 0) {
        requested.setHeight(static_cast<int>(mode.PelsHeight));
    }
    if (requested == native_ || requested.isEmpty()) {
        virtual_.reset();
    } else {
        virtual_ = requested;
    }
}

WindowHandle VirtualDisplay::FindWindow(std::string_view className, std::string_view title)
{
    return className == "Shell_traywnd" && title.empty() ? kDesktopPanels : 0;
}

void VirtualDisplay::SetWindowPos(WindowHandle window, std::uint32_t flags)
{
    if (window != kDesktopPanels) {
        return;
    }
    if ((flags & SWP_HIDEWINDOW) != 0) {
        panelsHidden_ = true;
    }
    if ((flags & SWP_SHOWWINDOW) != 0) {
        panelsHidden_ = false;
    }
}

}  // namespace pimo::desktop
