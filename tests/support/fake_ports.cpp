// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fake_ports.h"

#include <utility>

namespace pimo::testing {

// Stands in for the screen, the text measuring and the rest of the program's surroundings, all in
// memory. FakeDisplay begins with its current size equal to the native one; ChangeDisplaySettings
// moves only the current size, while EnumDisplaySettings goes on reporting the native one.
// FakeProgram passes its fakes to the application through Ports, and nothing runs until start
// calls StartUp.
FakeDisplay::FakeDisplay(int widthPixels, int heightPixels)
    : nativeWidth_(widthPixels),
      nativeHeight_(heightPixels),
      width_(widthPixels),
      height_(heightPixels)
{
}

bool FakeDisplay::EnumDisplaySettings(std::uint32_t modeNumber, DevMode& mode)
{
    // Mode 0 is the only one, so a caller that counts upwards stops at 1.
    if (modeNumber > 0) {
        return false;
    }
    mode = DevMode{DM_PELSWIDTH | DM_PELSHEIGHT, static_cast<std::uint32_t>(nativeWidth_),
                   static_cast<std::uint32_t>(nativeHeight_)};
    return true;
}

void FakeDisplay::ChangeDisplaySettings(const DevMode& mode)
{
    modeChanges.push_back(mode);
    width_ = static_cast<int>(mode.PelsWidth);
    height_ = static_cast<int>(mode.PelsHeight);
}

WindowHandle FakeDisplay::FindWindow(std::string_view className, std::string_view title)
{
    return className == "Shell_traywnd" && title.empty() ? taskbar : 0;
}

void FakeDisplay::SetWindowPos(WindowHandle window, std::uint32_t flags)
{
    // The test for 0 matters when a test sets `taskbar` to 0: the "not found" handle would
    // otherwise match it.
    if (window != taskbar || window == 0) {
        return;
    }
    // With both flags set, showing wins because it is looked at last.
    if ((flags & SWP_HIDEWINDOW) != 0) {
        taskbarVisible = false;
    }
    if ((flags & SWP_SHOWWINDOW) != 0) {
        taskbarVisible = true;
    }
}

TextExtent FakeTextMetrics::Measure(std::string_view text, const Font& /*font*/) const
{
    double characters = 0;
    for (const char c : text) {
        // "é" is the bytes C3 A9: the first counts, the second is a continuation byte, so it
        // measures 7 and not 14.
        if ((static_cast<unsigned char>(c) & 0xC0U) != 0x80U) {
            ++characters;  // count code points, not UTF-8 bytes
        }
    }
    return {characters * kCharWidth, kLineHeight};
}

FakeProgram::FakeProgram(int widthPixels, int heightPixels, std::string separator)
    : display(widthPixels, heightPixels),
      locale(std::move(separator)),
      app(Ports{display, metrics, messages, locale, dataOut})
{
}

Application& FakeProgram::start()
{
    StartUp(app);
    return app;
}

}  // namespace pimo::testing
