// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Time from the start of a process to its first painted frame, and its
// resident memory then, on Qt's offscreen platform at the screen sizes of a
// school's monitor and of a 4K projector: the program, and beside it a bare Qt
// window covering the same screen. Each start is a new process that reports
// through a pipe once its frame has been painted; the program's child is this
// benchmark started again, running the program's own start-up.

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>

#include "desktop/painting/application_style.h"
#include "desktop/platform/memory_return.h"
#include "desktop/program/program.h"
#include "desktop/views/scene_widget.h"
#include "first_frame_report.h"
#include "process_probe.h"

namespace {

struct Screen {
    int width;
    int height;
};

int runProgramChild(int argc, char** argv, int reportFd)
{
    pimo::desktop::returnLargeBlocksWhenFreed();
    QApplication application(argc, argv);
    pimo::desktop::applyApplicationStyle(application);
    const pimo::bench::FirstFrameReport report(reportFd, [](const QObject* painted) {
        return qobject_cast<const pimo::desktop::SceneWidget*>(painted) != nullptr;
    });
    pimo::desktop::Program program;
    if (!program.start()) {
        return 1;
    }
    return QApplication::exec();
}

// The offscreen platform's screen of that size, as a platform argument.
std::string offscreenPlatform(Screen screen)
{
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("pimo_offscreen_" + std::to_string(screen.width) +
                                                  "x" + std::to_string(screen.height) + ".json");
    std::ofstream(config) << R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": )"
                          << screen.width << R"(, "height": )" << screen.height
                          << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    return "QT_QPA_PLATFORM=offscreen:configfile=" + config.string();
}

void startToFirstFrame(benchmark::State& state, const std::string& program, Screen screen)
{
    const std::string platform = offscreenPlatform(screen);
    double resident = 0;
    for (auto _ : state) {
        int report[2];
        if (pipe(report) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const auto started = std::chrono::steady_clock::now();
        const pid_t child = pimo::bench::spawnProgram(
            program, {pimo::bench::kReportFlag, std::to_string(report[1])}, {platform});
        close(report[1]);
        double childResident = 0;
        const bool painted = child != 0 && read(report[0], &childResident, sizeof childResident) ==
                                               sizeof childResident;
        const auto elapsed = std::chrono::steady_clock::now() - started;
        close(report[0]);
        int status = 0;
        if (child != 0) {
            waitpid(child, &status, 0);
        }
        if (!painted) {
            state.SkipWithError("the process ended before its first frame");
            return;
        }
        resident += childResident;
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
    state.counters["resident_MiB"] =
        benchmark::Counter(resident, benchmark::Counter::kAvgIterations);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == pimo::bench::kReportFlag) {
        return runProgramChild(1, argv, std::stoi(argv[2]));
    }
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    const struct {
        const char* name;
        std::string path;
    } programs[] = {{"pimo", self}, {"bareWindow", PIMO_BARE_WINDOW}};
    for (const Screen screen : {Screen{1024, 768}, Screen{3840, 2160}}) {
        for (const auto& program : programs) {
            const std::string name = std::string("startToFirstFrame/") + program.name + "/" +
                                     std::to_string(screen.width) + "x" +
                                     std::to_string(screen.height);
            benchmark::RegisterBenchmark(name.c_str(), startToFirstFrame, program.path, screen)
                ->UseManualTime()
                ->Iterations(10)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
