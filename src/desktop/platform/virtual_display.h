// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QSize>

#include "desktop/painting/viewport.h"
#include "ui/ports.h"

namespace pimo::desktop {

// The display port without a real mode change: a request for another size
// turns on a virtual mode of that size, which the frame shows scaled to fill
// the real screen; a request for the native size turns it off again.
// A screen narrower or lower than the layout would cut it off at its own
// size, so there the layout's own mode is on from the start and stays on.
class VirtualDisplay final : public Display {
public:
    explicit VirtualDisplay(QSize nativePixels, qreal devicePixelRatio = 1);

    [[nodiscard]] float ScreenWidth() const override;
    [[nodiscard]] float ScreenHeight() const override;
    [[nodiscard]] float TwipsPerPixelX() const override
    {
        return static_cast<float>(Viewport::kTwipsPerPixel);
    }
    [[nodiscard]] float TwipsPerPixelY() const override { return TwipsPerPixelX(); }
    // The layout fills the screen uniformly scaled.
    [[nodiscard]] double DevicePixelsPerPixel() const override;

    // The native mode is the only one.
    bool EnumDisplaySettings(std::uint32_t modeNumber, DevMode& mode) override;
    void ChangeDisplaySettings(const DevMode& mode) override;
    void BroadcastDevModeChange() override {}

    // The desktop's panels are one window; the full-screen frame covers them,
    // so showing and hiding them only records the request.
    WindowHandle FindWindow(std::string_view className, std::string_view title) override;
    void SetWindowPos(WindowHandle window, std::uint32_t flags) override;

    // Size of the layout in pixels: the virtual mode's, or the screen's own.
    [[nodiscard]] QSize layoutPixels() const;
    [[nodiscard]] bool isVirtual() const { return layoutPixels() != native_; }
    [[nodiscard]] bool panelsHidden() const { return panelsHidden_; }

    static constexpr WindowHandle kDesktopPanels = 1;

private:
    QSize native_;
    qreal devicePixelRatio_;
    std::optional<QSize> virtual_;
    bool panelsHidden_ = false;
};

}  // namespace pimo::desktop
