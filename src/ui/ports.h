// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/font.h"

namespace pimo {

// The display-mode record: only the fields the program reads or sets.
struct DevMode {
    std::uint32_t Fields = 0;
    std::uint32_t PelsWidth = 0;
    std::uint32_t PelsHeight = 0;
};

inline constexpr std::uint32_t DM_PELSWIDTH = 0x80000;
inline constexpr std::uint32_t DM_PELSHEIGHT = 0x100000;
inline constexpr std::uint32_t SWP_SHOWWINDOW = 0x40;
inline constexpr std::uint32_t SWP_HIDEWINDOW = 0x80;

using WindowHandle = std::uintptr_t;

// The screen, its display modes and the desktop's task bar.
class Display {
public:
    virtual ~Display() = default;

    [[nodiscard]] virtual float ScreenWidth() const = 0;   // twips
    [[nodiscard]] virtual float ScreenHeight() const = 0;  // twips
    [[nodiscard]] virtual float TwipsPerPixelX() const = 0;
    [[nodiscard]] virtual float TwipsPerPixelY() const = 0;
    // Device pixels to one pixel of the layout: more than one where the layout
    // is shown scaled up to fill a larger screen, or on a high-density one.
    [[nodiscard]] virtual double DevicePixelsPerPixel() const { return 1; }

    // Fills `mode` with display mode number `modeNumber`; false once past the last one.
    virtual bool EnumDisplaySettings(std::uint32_t modeNumber, DevMode& mode) = 0;
    virtual void ChangeDisplaySettings(const DevMode& mode) = 0;
    // Tells every top-level window that the device mode has changed.
    virtual void BroadcastDevModeChange() = 0;

    // 0 when no such window exists.
    virtual WindowHandle FindWindow(std::string_view className, std::string_view title) = 0;
    virtual void SetWindowPos(WindowHandle window, std::uint32_t flags) = 0;
};

enum class MessageIcon : std::uint8_t { Error, Warning };

// A modal box with an OK button.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void Show(std::string_view text, MessageIcon icon, std::string_view title) = 0;
};

struct TextExtent {
    double width = 0;   // pixels
    double height = 0;  // pixels
};

// Size of a text as the front-end draws it at scale 1, for labels and panels that fit their text.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    [[nodiscard]] virtual TextExtent Measure(std::string_view text, const Font& font) const = 0;
};

// Where the data the pupil asks for go: onto the clipboard, or into a file
// that the pupil chooses. Neither call waits for the pupil.
class DataOut {
public:
    virtual ~DataOut() = default;
    // Puts the same data on the clipboard as text and as text/csv.
    virtual void Copy(std::string_view text, std::string_view csv) = 0;
    // Asks the pupil where to save `csv`, offering `suggestedName`, and writes it there.
    virtual void OfferToSave(std::string_view csv, std::string_view suggestedName) = 0;
    // The graph window's plot: onto the clipboard as pictures, with `tableText`
    // as its text; into a picture file the pupil chooses; onto a printer.
    virtual void CopyPlot(std::string_view tableText) = 0;
    virtual void OfferToSavePlot(std::string_view suggestedName) = 0;
    virtual void PrintPlot() = 0;
};

// The user's regional settings.
class Locale {
public:
    virtual ~Locale() = default;
    [[nodiscard]] virtual std::string DecimalSeparator() const = 0;
};

}  // namespace pimo
