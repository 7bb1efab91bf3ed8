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

    // A mode of the native size turns the virtual mode off; any other turns it on.
    void ShowMode(PixelSize mode) override;
    // The desktop's panels are one window; the full-screen frame covers them,
    // so covering them only records the request.
    void CoverPanels(bool covered) override { panelsHidden_ = covered; }
    // Size of the layout in pixels: the virtual mode's, or the screen's own.
    [[nodiscard]] QSize layoutPixels() const;
    [[nodiscard]] bool isVirtual() const { return layoutPixels() != native_; }
    [[nodiscard]] bool panelsHidden() const { return panelsHidden_; }

private:
    QSize native_;
    qreal devicePixelRatio_;
    std::optional<QSize> virtual_;
    bool panelsHidden_ = false;
};

}  // namespace pimo::desktop
