// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The front-end's benchmarks run on Qt's offscreen platform, styled as the
// program is, with its memory given back as the program gives it.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "desktop/painting/application_style.h"
#include "desktop/platform/memory_return.h"

int main(int argc, char** argv)
{
    pimo::desktop::returnLargeBlocksWhenFreed();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    pimo::desktop::applyApplicationStyle(application);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
