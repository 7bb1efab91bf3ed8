// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/ports.h"

namespace pimo::web {

// The layout's own screen: the page scales it to the browser's viewport, so
// the core never switches a display mode and finds no panels to cover.
class PageDisplay : public Display {
public:
    [[nodiscard]] float ScreenWidth() const override;
    [[nodiscard]] float ScreenHeight() const override;
    [[nodiscard]] float TwipsPerPixelX() const override { return kTwipsPerPixel; }
    [[nodiscard]] float TwipsPerPixelY() const override { return kTwipsPerPixel; }
    [[nodiscard]] double DevicePixelsPerPixel() const override { return devicePixelsPerPixel_; }
    void ShowMode(PixelSize /*mode*/) override {}
    void CoverPanels(bool /*covered*/) override {}

    void setDevicePixelsPerPixel(double ratio) { devicePixelsPerPixel_ = ratio; }

    static constexpr float kTwipsPerPixel = 15;

private:
    double devicePixelsPerPixel_ = 1;
};

// Texts measured by the page's canvas, in the fonts it draws them with.
class CanvasTextMetrics : public TextMetrics {
public:
    [[nodiscard]] TextExtent Measure(std::string_view text, const Font& font) const override;
};

// A refusal box as an element of the page; its OK comes back as `MessageOk`.
class PageMessageBox : public MessageBox {
public:
    void Show(std::string_view text, MessageIcon icon, std::string_view title) override;
};

class FrenchLocale : public Locale {
public:
    [[nodiscard]] std::string DecimalSeparator() const override { return ","; }
};

// The clipboard and downloads of the browser; the plot goes to the page's print style sheet.
class PageDataOut : public DataOut {
public:
    void Copy(std::string_view text, std::string_view csv) override;
    void OfferToSave(std::string_view csv, std::string_view suggestedName) override;
    void CopyPlot(std::string_view tableText) override;
    void OfferToSavePlot(std::string_view suggestedName) override;
    void PrintPlot() override;
};

}  // namespace pimo::web
