// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/deliver.h"

#include <string>

#include "commands/toolbar_pointer.h"
#include "conditions/help.h"
#include "conditions/parameter_dialogs.h"
#include "conditions/status_panels.h"
#include "range/toolbar_click.h"
#include "results/legend.h"
#include "shell/scene_pointer.h"
#include "ui/refusal.h"

namespace pimo {

namespace {

bool anyThumbHeld(const Canon& canon)
{
    if (canon.VScrolleg.thumbHeld()) {
        return true;
    }
    for (const ParameterDialog& dialog : canon.dialogs) {
        if (dialog.slider.thumbHeld() || (dialog.air && dialog.air->slider.thumbHeld())) {
            return true;
        }
    }
    return false;
}

// A button held on the scene or on a scroll bar's thumb keeps the pointer:
// nothing else can be clicked until it is let go.
bool pointerBusy(const Canon& canon)
{
    return canon.pointerHeld || anyThumbHeld(canon);
}

void scroll(ScrollBar& bar, ScrollAction action, std::int16_t value)
{
    switch (action) {
        case ScrollAction::Set:
            bar.SetValue(value);
            break;
        case ScrollAction::DragThumb:
            bar.DragThumb(value);
            break;
        case ScrollAction::ReleaseThumb:
            bar.ReleaseThumb();
            break;
    }
}

ParameterDialog* dialogAt(Canon& canon, std::size_t index)
{
    if (index >= canon.dialogs.size()) {
        reportRefusal("no parameter dialog at index " + std::to_string(index));
        return nullptr;
    }
    return &canon.dialogs[index];
}

// A dialog takes clicks where the pupil can see it: shown, and not under the help.
bool reachable(const Canon& canon, const ParameterDialog& dialog)
{
    return dialog.box.Visible && !canon.helpShown;
}

// Each event's own preconditions, then its handler. The refusal box, modal
// for the pupil, has been dealt with before any of these but the ticks, its
// OK and the desktop's close.
class Delivery {
public:
    explicit Delivery(Application& app) : app_(&app), canon_(&app.canon) {}

    void operator()(const ToolbarClick& click) const
    {
        if (!pointerBusy(*canon_)) {
            Toolbar1_ButtonClick(*canon_, canon_->Toolbar1.button(click.button));
        }
    }
    void operator()(const ToolbarHover& /*hover*/) const
    {
        if (!pointerBusy(*canon_)) {
            Toolbar1_MouseMove(canon_->Toolbar1);
        }
    }
    void operator()(const PanelClick& click) const
    {
        if (!pointerBusy(*canon_)) {
            StatusBar1_PanelClick(*canon_, canon_->StatusBar1.panel(click.panel));
        }
    }
    void operator()(const ScenePointer& pointer) const
    {
        if (!anyThumbHeld(*canon_)) {
            routeScenePointer(*canon_, pointer);
        }
    }
    void operator()(const PointerLost& /*lost*/) const { losePointer(*canon_); }
    void operator()(const KeyDown& key) const
    {
        Canon_KeyDown(*canon_, key.key, key.ctrl, key.autoRepeat, key.shift);
    }
    void operator()(const MotionMenu& menu) const
    {
        if (!pointerBusy(*canon_)) {
            runMotionCommand(*canon_, menu.command);
        }
    }
    void operator()(const DialogClick& click) const
    {
        ParameterDialog* dialog = dialogAt(*canon_, click.dialog);
        if (dialog != nullptr && reachable(*canon_, *dialog) && !pointerBusy(*canon_)) {
            clickDialogButton(*canon_, *dialog, click.button, click.preset);
        }
    }
    void operator()(const DialogSlider& slide) const
    {
        ParameterDialog* dialog = dialogAt(*canon_, slide.dialog);
        if (dialog == nullptr || (slide.air && !dialog->air)) {
            return;
        }
        scrollIf(slide.air ? dialog->air->slider : dialog->slider, reachable(*canon_, *dialog),
                 slide);
    }
    void operator()(const LegendScroll& slide) const
    {
        scrollIf(canon_->VScrolleg, canon_->FLegende.Visible, slide);
    }
    void operator()(const MessageOk& /*ok*/) const { canon_->messageBoxOpen = false; }
    void operator()(const TimerTick& tick) const
    {
        const auto& bindings = timerBindings();
        if (tick.binding < bindings.size() && (canon_->*(bindings[tick.binding].timer)).running()) {
            bindings[tick.binding].tick(*app_);
        }
    }
    void operator()(const HelpToggle& /*toggle*/) const { toggleHelp(*canon_); }
    void operator()(const HelpClose& /*close*/) const
    {
        if (canon_->helpShown) {
            closeHelp(*canon_);
        }
    }
    void operator()(const FrameClose& /*close*/) const { unloadFrmMain(*app_); }
    // The menu opens on the scene, which the help covers.
    void operator()(const ClockChoice& choice) const
    {
        if (canon_->helpShown || pointerBusy(*canon_)) {
            return;
        }
        runClockCommand(*canon_, choice.command);
    }
    void operator()(const FileNotWritten& file) const
    {
        dataFileNotWritten(*canon_, file.fileName);
    }

private:
    // The bar whose thumb is held goes on taking its drag, wherever the
    // pointer goes; any other takes events only when seen and free.
    template <class Slide>
    void scrollIf(ScrollBar& bar, bool seen, const Slide& slide) const
    {
        if (bar.thumbHeld() || (seen && bar.Visible && !pointerBusy(*canon_))) {
            scroll(bar, slide.action, slide.value);
        }
    }

    Application* app_;
    Canon* canon_;
};

// A scroll bar hidden with its thumb held (its dialog closed by a key, the
// legend gone with the last shot) lets go, as a hidden window loses the
// pointer; else the held thumb would keep every click out for good.
void letGoOfHiddenThumbs(Canon& canon)
{
    if (canon.VScrolleg.thumbHeld() && !(canon.FLegende.Visible && canon.VScrolleg.Visible)) {
        canon.VScrolleg.ReleaseThumb();
    }
    for (ParameterDialog& dialog : canon.dialogs) {
        if (dialog.slider.thumbHeld() && !(dialog.box.Visible && dialog.slider.Visible)) {
            dialog.slider.ReleaseThumb();
        }
        if (dialog.air && dialog.air->slider.thumbHeld() &&
            !(dialog.box.Visible && dialog.air->slider.Visible)) {
            dialog.air->slider.ReleaseThumb();
        }
    }
}

// What reaches the program while a refusal box waits for its OK.
bool passesTheMessageBox(const Event& event)
{
    return std::holds_alternative<MessageOk>(event) || std::holds_alternative<TimerTick>(event) ||
           std::holds_alternative<FrameClose>(event);
}

}  // namespace

void deliver(Application& app, const Event& event)
{
    if (app.Ended || (app.canon.messageBoxOpen && !passesTheMessageBox(event))) {
        return;
    }
    std::visit(Delivery(app), event);
    letGoOfHiddenThumbs(app.canon);
}

}  // namespace pimo
