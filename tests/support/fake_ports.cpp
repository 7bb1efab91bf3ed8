// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fake_ports.h"

#include <utility>

namespace pimo::testing {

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
