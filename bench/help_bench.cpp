// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the pupil waits for between F1 and the help on screen: the text written
// for the layout's scale with its pictures, then laid out at the window's width.

#include <benchmark/benchmark.h>

#include <QTextDocument>

#include "desktop/help/help_document.h"
#include "desktop/painting/picture_library.h"

namespace pimo {
namespace {

constexpr double kTextWidth = 726;  // pixels of the layout inside the help window

// At the scale of an 800 x 600 screen (100), a 1024 x 768 one (128) and a 4K projector (360).
void writeAndLayOutHelp(benchmark::State& state)
{
    const double scale = static_cast<double>(state.range(0)) / 100;
    desktop::PictureLibrary pictures;
    for (auto _ : state) {
        QTextDocument document;
        desktop::writeHelp(document, pictures, scale, 1);
        document.setTextWidth(kTextWidth * scale);
        benchmark::DoNotOptimize(document.size());
    }
}
BENCHMARK(writeAndLayOutHelp)->Arg(100)->Arg(128)->Arg(360)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pimo
