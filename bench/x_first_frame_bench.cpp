// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Time from starting a process to its first frame on the X server, watched
// from outside as a pupil waits for it, and the process's resident memory
// then: the program, and beside it a bare Qt window covering the same screen,
// on the display that DISPLAY names. The benchmark reads a row of the screen
// through its middle until the row differs from what it was before the start.
// bench/x_first_frame.sh runs it on Xvfb screens of several sizes.

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

#include "process_probe.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

Connection connectToServer()
{
    Connection connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get()) != 0) {
        return nullptr;
    }
    return connection;
}

// Right after a client ends, Xvfb turns new connections away for a moment;
// the next start must not be timed from then.
Connection connectWhenReady()
{
    const auto deadline = Clock::now() + 10s;
    for (;;) {
        Connection connection = connectToServer();
        if (connection != nullptr || Clock::now() > deadline) {
            return connection;
        }
        std::this_thread::sleep_for(10ms);
    }
}

std::vector<std::uint8_t> middleRow(xcb_connection_t* connection, const xcb_screen_t& screen)
{
    const xcb_get_image_cookie_t cookie = xcb_get_image(
        connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen.root, 0,
        static_cast<std::int16_t>(screen.height_in_pixels / 2), screen.width_in_pixels, 1, ~0U);
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(connection, cookie, nullptr), &std::free);
    if (reply == nullptr) {
        return {};
    }
    const std::uint8_t* data = xcb_get_image_data(reply.get());
    return {data, data + xcb_get_image_data_length(reply.get())};
}

void startToFirstFrameOnX(benchmark::State& state, const std::string& program)
{
    const Connection connection = connectWhenReady();
    if (connection == nullptr) {
        state.SkipWithError("no X server on DISPLAY");
        return;
    }
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data;
    double resident = 0;
    for (auto _ : state) {
        if (connectWhenReady() == nullptr) {
            state.SkipWithError("the X server no longer takes connections");
            return;
        }
        const std::vector<std::uint8_t> before = middleRow(connection.get(), screen);
        const auto started = Clock::now();
        const pid_t child = pimo::bench::spawnProgram(program, {}, {"QT_QPA_PLATFORM=xcb"});
        if (child == 0) {
            state.SkipWithError("cannot start the process");
            return;
        }
        bool shown = false;
        bool ended = false;
        while (!shown && !ended && Clock::now() - started < 20s) {
            shown = middleRow(connection.get(), screen) != before;
            ended = !shown && waitpid(child, nullptr, WNOHANG) == child;
            if (!shown && !ended) {
                std::this_thread::sleep_for(1ms);
            }
        }
        const auto elapsed = Clock::now() - started;
        resident += pimo::bench::residentMebibytes(child);
        if (!ended) {
            kill(child, SIGTERM);
            waitpid(child, nullptr, 0);
        }
        if (!shown) {
            state.SkipWithError("the process showed no frame");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
    state.counters["resident_MiB"] =
        benchmark::Counter(resident, benchmark::Counter::kAvgIterations);
}

}  // namespace

int main(int argc, char** argv)
{
    const struct {
        const char* name;
        const char* path;
    } programs[] = {{"pimo", PIMO_PROGRAM}, {"bareWindow", PIMO_BARE_WINDOW}};
    for (const auto& program : programs) {
        // One start a repetition, so that the spread of single starts shows.
        benchmark::RegisterBenchmark((std::string("startToFirstFrameOnX/") + program.name).c_str(),
                                     startToFirstFrameOnX, std::string(program.path))
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(15)
            ->ComputeStatistics(
                "min",
                [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
            ->ComputeStatistics(
                "max",
                [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
