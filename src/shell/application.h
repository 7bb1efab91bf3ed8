// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

#include "range/canon.h"
#include "shell/code.h"
#include "ui/timer.h"

namespace pimo {

// The screen the program is laid out for, in pixels.
inline constexpr float kLayoutWidth = 800;
inline constexpr float kLayoutHeight = 600;

// The frame window that covers the screen and hosts the scene window.
struct FrmMain {
    std::string Caption = "Pimo";
    float Left = 0;  // twips
    float Top = 0;
    float Width = 0;
    float Height = 0;
    bool Loaded = false;
};

// The whole program: the shell's module state, the frame and its scene window.
struct Application {
    explicit Application(Ports ports);

    Code code;
    FrmMain frmMain;
    Canon canon;
    bool Ended = false;  // the program has ended; nothing runs any more
};

// The program's entry: measures the screen, switches to 800 x 600 when the
// screen has neither that width nor that height, hides the task bar and loads the frame.
void StartUp(Application& app);

// The frame's load handler: covers the screen and shows the scene window.
void FrmMain_Load(Application& app);
// The frame's unload handler: puts the display mode and the task bar back.
void FrmMain_Unload(Application& app);
// Unloads the frame (by the timed quit or its close command) and ends the program.
void unloadFrmMain(Application& app);

// A timer of the scene window and the handler its ticks run.
struct TimerBinding {
    Timer Canon::*timer;
    void (*tick)(Application&);
};
inline constexpr std::size_t kTimerCount = 5;
[[nodiscard]] const std::array<TimerBinding, kTimerCount>& timerBindings();

}  // namespace pimo
