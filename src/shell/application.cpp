// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/application.h"

#include <cmath>

#include "conditions/typed_value.h"
#include "range/firing.h"
#include "range/form_load.h"
#include "shell/timed_quit.h"
#include "shell/wiring.h"

namespace pimo {

namespace {

// Starts the shell, covers the screen with the frame window, and undoes both on the way out.
// StartUp stores the screen size and whether it switched the mode in app.code before it loads the
// frame, and FrmMain_Unload reads them back to restore the display. unloadFrmMain runs that
// restore at most once per load, then marks the program ended.
float pixels(float twips, float twipsPerPixel)
{
    // Both operands are rounded to integers first, so the division drops any fraction: 12000 twips
    // at 15 per pixel give 800, and 12010 still give 800. The scale must round to at least 1.
    return static_cast<float>(std::lrint(twips) / std::lrint(twipsPerPixel));
}

}  // namespace

Application::Application(Ports ports) : canon(ports)
{
    installHandlers(canon);
}

void StartUp(Application& app)
{
    Display& display = app.canon.ports.display;
    Code& code = app.code;
    code.ModeChanged = false;
    // Measured before any switch, because unloading passes these values back to SetDisplayMode.
    code.ScreenW = pixels(display.ScreenWidth(), display.TwipsPerPixelX());
    code.ScreenH = pixels(display.ScreenHeight(), display.TwipsPerPixelY());
    // A screen that already has the width or the height of the layout keeps its mode.
    if (code.ScreenW != kLayoutWidth && code.ScreenH != kLayoutHeight) {
        SetDisplayMode(display, kLayoutWidth, kLayoutHeight);
        code.ModeChanged = true;
    }
    HideTaskbar(display);
    FrmMain_Load(app);
}

void FrmMain_Load(Application& app)
{
    const Display& display = app.canon.ports.display;
    FrmMain& frame = app.frmMain;
    frame.Height = display.ScreenHeight();
    frame.Width = display.ScreenWidth();
    frame.Left = 0;
    frame.Top = 0;
    frame.Loaded = true;
    Form_Load(app.canon);
}

void FrmMain_Unload(Application& app)
{
    Display& display = app.canon.ports.display;
    if (app.code.ModeChanged) {
        SetDisplayMode(display, app.code.ScreenW, app.code.ScreenH);
    }
    ShowTaskbar(display);
}

void unloadFrmMain(Application& app)
{
    // Loaded is cleared before the handler runs, so a second call restores nothing again; Ended is
    // set either way.
    if (app.frmMain.Loaded) {
        app.frmMain.Loaded = false;
        FrmMain_Unload(app);
    }
    app.Ended = true;
}

const std::array<TimerBinding, kTimerCount>& timerBindings()
{
    // TimerTick::binding indexes this table, so its order matters: 3 is Timequit2, whose handler
    // takes the whole Application.
    static constexpr std::array<TimerBinding, kTimerCount> kBindings{{
        {&Canon::TimeB, [](Application& app) { TimeB_Timer(app.canon); }},
        {&Canon::Timexplo, [](Application& app) { Timexplo_Timer(app.canon); }},
        {&Canon::timequit1, [](Application& app) { timequit1_Timer(app.canon); }},
        {&Canon::Timequit2, Timequit2_Timer},
        {&Canon::limitFlash, [](Application& app) { limitFlash_Timer(app.canon); }},
    }};
    return kBindings;
}

}  // namespace pimo
