// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/font.h"
#include "ui/picture.h"

namespace pimo {

// The screen the program fills: its size in the mode it shows, the modes it
// can be shown in, and the desktop's panels (a task bar, a dock) around it.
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

    // Shows the screen in a mode of `mode`: the layout's own size at start,
    // the size measured at start to restore it. A mode the screen cannot show
    // leaves it as it is.
    virtual void ShowMode(PixelSize mode) = 0;
    // Covers the desktop's panels while the program runs, or uncovers them;
    // nothing where the desktop has none.
    virtual void CoverPanels(bool covered) = 0;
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
