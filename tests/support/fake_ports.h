// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/application.h"
#include "ui/ports.h"

namespace pimo::testing {

// A screen of a given size in pixels at 15 twips per pixel that shows every
// mode asked for; it records the modes and whether the panels are covered.
class FakeDisplay : public Display {
public:
    FakeDisplay(int widthPixels, int heightPixels) : width_(widthPixels), height_(heightPixels) {}

    [[nodiscard]] float ScreenWidth() const override { return static_cast<float>(width_ * 15); }
    [[nodiscard]] float ScreenHeight() const override { return static_cast<float>(height_ * 15); }
    [[nodiscard]] float TwipsPerPixelX() const override { return 15; }
    [[nodiscard]] float TwipsPerPixelY() const override { return 15; }
    [[nodiscard]] double DevicePixelsPerPixel() const override { return devicePixelsPerPixel; }
    void ShowMode(PixelSize mode) override
    {
        modes.push_back(mode);
        width_ = mode.width;
        height_ = mode.height;
    }
    void CoverPanels(bool covered) override { panelsCovered = covered; }

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

    double devicePixelsPerPixel = 1;
    std::vector<PixelSize> modes;  // every mode asked for, in order
    bool panelsCovered = false;

private:
    int width_;
    int height_;
};

// Every character 7 pixels wide, every line 16 pixels high.
class FakeTextMetrics : public TextMetrics {
public:
    static constexpr double kCharWidth = 7;
    static constexpr double kLineHeight = 16;
    // Takes no account of the font or of line breaks: "abc" measures 21 by 16, and a text of two
    // lines is still 16 high.
    [[nodiscard]] TextExtent Measure(std::string_view text, const Font& font) const override;
};

// Show returns at once, so a test is not held up waiting for someone to close the box.
class FakeMessageBox : public MessageBox {
public:
    struct Shown {
        std::string text;
        MessageIcon icon;
        std::string title;
    };
    void Show(std::string_view text, MessageIcon icon, std::string_view title) override
    {
        // Copied into strings, because the views need not outlive the call.
        shown.push_back({std::string(text), icon, std::string(title)});
    }
    std::vector<Shown> shown;
};

// Lets a test choose a decimal comma without touching the locale of the process.
class FakeLocale : public Locale {
public:
    explicit FakeLocale(std::string separator = ".") : separator_(std::move(separator)) {}
    [[nodiscard]] std::string DecimalSeparator() const override { return separator_; }

private:
    std::string separator_;
};

// Keeps what the program copies and offers to save, as the clipboard and the file dialog would.
class FakeDataOut : public DataOut {
public:
    // Each call overwrites the texts of the one before; only the counter tells that there were
    // several.
    void Copy(std::string_view text, std::string_view csv) override
    {
        copiedText = text;
        copiedCsv = csv;
        ++copies;
    }
    void OfferToSave(std::string_view csv, std::string_view suggestedName) override
    {
        offeredCsv = csv;
        offeredName = suggestedName;
        ++offers;
    }
    void CopyPlot(std::string_view tableText) override
    {
        // Shares `copiedText` with Copy and leaves `copiedCsv` as it was, so the two counters tell
        // which call came.
        copiedText = tableText;
        ++plotCopies;
    }
    void OfferToSavePlot(std::string_view suggestedName) override
    {
        // `offeredName` is shared with OfferToSave in the same way, and `offeredCsv` keeps its
        // earlier content.
        offeredName = suggestedName;
        ++plotOffers;
    }
    void PrintPlot() override { ++prints; }
    std::string copiedText, copiedCsv, offeredCsv, offeredName;
    int copies = 0;
    int offers = 0;
    int plotCopies = 0;
    int plotOffers = 0;
    int prints = 0;
};

// A program with fake surroundings; `start()` runs StartUp.
struct FakeProgram {
    explicit FakeProgram(int widthPixels = 800, int heightPixels = 600,
                         std::string separator = ".");

    FakeDisplay display;
    FakeTextMetrics metrics;
    FakeMessageBox messages;
    FakeLocale locale;
    FakeDataOut dataOut;
    // Must stay below the fakes: members are built in the order declared and destroyed in reverse,
    // so the ports exist for the application's whole life.
    Application app;

    Application& start();
    Canon& canon() { return app.canon; }
};

}  // namespace pimo::testing
