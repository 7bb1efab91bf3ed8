// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one way in: every event reaches its handler only when the pupil could
// give it at that moment, and the scene's rules across an event tell a click
// that changed what it must not.

#include "shell/deliver.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

#include "aiming/angle.h"
#include "conditions/parameter_dialogs.h"
#include "fake_ports.h"
#include "range/keys.h"
#include "range/parameter_designs.h"
#include "scene_fingerprint.h"
#include "shell/scene_pointer.h"
#include "shell/scene_rules.h"

namespace pimo {
namespace {

using testing::sceneFingerprint;

constexpr std::size_t kFlightTick = 0;  // TimeB's binding
constexpr std::size_t kSpeedDialog = indexOf(Parameter::Speed);
// The cannon's mouth at 0°, in scene units: a press there grabs the cannon.
constexpr float kMouthX = 58;
constexpr float kMouthZ = 30;

// Each event a test sends through send() is also checked against the scene's standing rules, so a
// test can fail on a rule its own body never names.
class Delivered : public ::testing::Test {
protected:
    Delivered() { program.start(); }

    Canon& canon() { return program.canon(); }

    // ADD_FAILURE does not stop the test: each rule found broken after the event is reported, and
    // the test goes on to the next event.
    void send(const Event& event)
    {
        deliver(program.app, event);
        for (const std::string& rule : brokenSceneRules(canon())) {
            ADD_FAILURE() << rule;
        }
    }
    // Toolbar clicks count buttons from 1, so the button at index 0 is sent as 1. A key that
    // matches no button sends nothing and reports nothing, so a mistyped key shows up only in a
    // later expectation.
    void click(std::string_view key)
    {
        const auto& buttons = canon().Toolbar1.Buttons;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (buttons[i].Key == key) {
                send(ToolbarClick{i + 1});
            }
        }
    }
    // Gives the panel's place counted from 1, hidden panels included, or 0 when no panel has the
    // key. It reads program.app.canon because canon() is not const and this method is.
    [[nodiscard]] std::size_t panel(std::string_view key) const
    {
        const auto& panels = program.app.canon.StatusBar1.Panels;
        for (std::size_t i = 0; i < panels.size(); ++i) {
            if (panels[i].Key == key) {
                return i + 1;
            }
        }
        return 0;
    }
    void press(float x, float z) { send(ScenePointer{PointerAction::Press, x, z, true}); }
    void drag(float x, float z) { send(ScenePointer{PointerAction::Move, x, z, true}); }
    // The last field tells whether the button is down: true in press() and drag(), false here.
    void release(float x, float z) { send(ScenePointer{PointerAction::Release, x, z, false}); }
    // Sends the flight's ticks directly, with no clock. The limit of 5000 keeps a flight that
    // never ends from hanging the test; the loop then returns with TimeB still enabled.
    void land()
    {
        for (int tick = 0; tick < 5000 && canon().TimeB.Enabled; ++tick) {
            send(TimerTick{kFlightTick});
        }
    }
    // A traced shot at 45° that lands, then the graphs shown.
    void showGraphs()
    {
        click(keys::kTrace);
        // The angle is set by hand instead of by key events, and ApplyAngle brings the scene in
        // line with it. An index step is 5°, so 9 gives 45°.
        canon().AngleIndex = 9;
        ApplyAngle(canon());
        click(keys::kFeu);
        land();
        click(keys::kGraphes);
        // A fatal assertion in a helper leaves only the helper. The calling test still runs its
        // remaining lines, so read this failure first when several appear.
        ASSERT_TRUE(canon().Graphefond.Visible);
    }

    testing::FakeProgram program;
};

TEST_F(Delivered, AHiddenPanelsClickChangesNothing)
{
    showGraphs();
    for (const std::string_view key :
         {keys::kVitini, keys::kAngini, keys::kMasseb, keys::kDt, keys::kPesanteur}) {
        // The click proves something only if the panel is really hidden, so this is checked before
        // the event is sent.
        ASSERT_FALSE(canon().StatusBar1.panel(key).Visible) << key;
        // Taken anew for each key, so that a change is charged to the panel that caused it and not
        // to the ones after it.
        const std::string before = sceneFingerprint(canon());
        send(PanelClick{panel(key)});
        EXPECT_EQ(sceneFingerprint(canon()), before) << "the hidden panel " << key;
    }
    EXPECT_FALSE(frontParameterDialog(canon()).has_value()) << "no dialog opens beside the graphs";
}

TEST_F(Delivered, ADialogOpenBeforeTheGraphsStaysOpenAndWorks)
{
    // The dialog has to be opened first: once the graphs are up this panel is hidden and its click
    // does nothing.
    send(PanelClick{panel(keys::kVitini)});
    showGraphs();
    ASSERT_TRUE(canon().dialogVo.Visible);
    send(DialogSlider{kSpeedDialog, ScrollAction::Set, 120});
    // OK carries the slider's 120 into launch.Vo and closes the dialog, both with the graphs still
    // shown.
    send(DialogClick{kSpeedDialog, DialogButton::Ok});
    EXPECT_EQ(canon().launch.Vo, 120);
    EXPECT_FALSE(canon().dialogVo.Visible);
}

// Trace mode at 0°: "Feu" is refused with a box. The timed quit runs beside it.
TEST_F(Delivered, ARefusalBoxLetsOnlyItsOkAndTheTimersThrough)
{
    click(keys::kTrace);
    // Clicked before "Feu", because once the refusal box is open toolbar clicks are held back and
    // the timed quit could not be started.
    click(keys::kQuitter);
    click(keys::kFeu);
    ASSERT_TRUE(canon().messageBoxOpen);
    // Taken with the box already open, so the box itself is part of the state that must stay the
    // same.
    const std::string before = sceneFingerprint(canon());
    const Event held[] = {
        ToolbarClick{2},
        PanelClick{panel(keys::kVitini)},
        PanelClick{1},
        KeyDown{Key::T},
        KeyDown{Key::Up},
        HelpToggle{},
        ScenePointer{PointerAction::Press, kMouthX, kMouthZ, true},
        ToolbarHover{},
    };
    for (const Event& event : held) {
        send(event);
    }
    // One comparison covers the whole list, so a failure here does not tell which event got
    // through.
    EXPECT_EQ(sceneFingerprint(canon()), before) << "nothing but OK passes the box";
    // A timer's tick is not held by the box: this one leaves the "Quitter" button at image 7 while
    // the box is still open.
    send(TimerTick{2});
    EXPECT_EQ(canon().Toolbar1.button(keys::kQuitter).Image, 7) << "the door closes on time";
    send(MessageOk{});
    // The same key was held back above. Now it acts once, taking the index from 0 to 1, which also
    // shows that the earlier press was dropped and not kept for later.
    send(KeyDown{Key::Up});
    EXPECT_EQ(canon().AngleIndex, 1) << "after OK the keys act again";
}

TEST_F(Delivered, APressOnTheCannonKeepsThePointerTheCannonsUntilTheRelease)
{
    press(kMouthX, kMouthZ);
    ASSERT_TRUE(canon().DraggingCannon);
    EXPECT_EQ(canon().pointerOn, SceneControl::ICanon);
    drag(300, 200);
    EXPECT_EQ(canon().pointerOn, SceneControl::ICanon) << "far from the picture";
    EXPECT_EQ(canon().AngleIndex, 0) << "right of the picture the cannon lies flat";
    // This point is left of the mouth (2 against 58) and higher than it (60 against 30). The index
    // goes to 18, and 18 steps of 5° make 90°.
    drag(2, 60);
    EXPECT_EQ(canon().AngleIndex, 18);
    click(keys::kFeu);
    EXPECT_FALSE(canon().TimeB.Enabled) << "no click elsewhere while the button is held";
    release(2, 60);
    EXPECT_FALSE(canon().DraggingCannon);
    // drag() reports the button as down, but no press came before it. The pointer therefore
    // belongs to what lies under it, the scene's background, and does not go back to the cannon.
    drag(400, 100);
    EXPECT_EQ(canon().pointerOn, SceneControl::Fond);
}

// The release went to another window, or never came: the drag ends all the
// same, so that no ball can fly under a dragged cannon.
TEST_F(Delivered, ADragEndsWhenItsReleaseIsLost)
{
    // Two ways to learn of the loss: the event that says so, or a move that arrives with the
    // button up although no release was seen.
    const Event lost[] = {PointerLost{}, ScenePointer{PointerAction::Move, 300, 200, false}};
    for (const Event& event : lost) {
        press(kMouthX, kMouthZ);
        ASSERT_TRUE(canon().DraggingCannon);
        send(event);
        EXPECT_FALSE(canon().DraggingCannon);
        EXPECT_FALSE(canon().pointerHeld);
        // While the cannon is held this click is dropped, so a started flight proves the pointer
        // is free. Trace mode is off, so firing at 0° is not refused.
        click(keys::kFeu);
        EXPECT_TRUE(canon().TimeB.Enabled);
        // The flight has to end before the second pass, which presses the cannon and fires again.
        land();
    }
}

TEST_F(Delivered, TheWindowsOverTheSceneTakeThePointerWhereTheyLie)
{
    send(PanelClick{panel(keys::kVitini)});
    const PictureBox& dialog = canon().dialogVo;
    const PictureBox& scene = canon().Fond;
    const float x = (dialog.Left + dialog.Width / 2 - scene.Left) / 15;
    const float z = 425 - (dialog.Top + dialog.Height / 2 - scene.Top) / 15;
    press(x, z);
    EXPECT_FALSE(canon().pointerHeld) << "the dialog took the press";
    send(DialogClick{kSpeedDialog, DialogButton::CloseBox});
    press(x, z);
    EXPECT_TRUE(canon().pointerHeld) << "the scene takes it once the dialog has gone";
    // Ends the held press, so that the press under the help starts from a free pointer.
    release(x, z);

    send(HelpToggle{});
    // With no help open the same press grabs the cannon, as the tests above show, so here the help
    // alone makes the difference.
    press(kMouthX, kMouthZ);
    EXPECT_FALSE(canon().DraggingCannon) << "the help lies over the whole scene";
}

TEST_F(Delivered, AHeldThumbKeepsThePointerUntilItIsLetGo)
{
    send(PanelClick{panel(keys::kVitini)});
    // A DragThumb with no ReleaseThumb after it leaves the bar holding the pointer from one event
    // to the next.
    send(DialogSlider{kSpeedDialog, ScrollAction::DragThumb, 90});
    click(keys::kTrace);
    EXPECT_FALSE(canon().TraceMode) << "the thumb holds the pointer";
    send(HelpToggle{});
    send(DialogSlider{kSpeedDialog, ScrollAction::DragThumb, 95});
    send(DialogSlider{kSpeedDialog, ScrollAction::ReleaseThumb, 95});
    EXPECT_EQ(canon().ValVo.Caption, "95") << "the thumb went on under the help";
    click(keys::kTrace);
    EXPECT_TRUE(canon().TraceMode);
}

// Échap closes the dialog in front while its thumb is held: the hidden bar lets go.
TEST_F(Delivered, ADialogClosedWithItsThumbHeldLetsGo)
{
    send(PanelClick{panel(keys::kVitini)});
    send(DialogSlider{kSpeedDialog, ScrollAction::DragThumb, 90});
    // The key gets through although the held thumb keeps toolbar clicks out. No ReleaseThumb
    // follows, so closing the dialog must free the bar itself, or later clicks would stay blocked.
    send(KeyDown{Key::Escape});
    ASSERT_FALSE(canon().dialogVo.Visible);
    EXPECT_FALSE(canon().HScrollVo.thumbHeld());
    click(keys::kTrace);
    EXPECT_TRUE(canon().TraceMode);
}

TEST_F(Delivered, DialogsUnderTheHelpTakeNoClick)
{
    send(PanelClick{panel(keys::kVitini)});
    send(HelpToggle{});
    send(DialogClick{kSpeedDialog, DialogButton::Cancel});
    send(DialogSlider{kSpeedDialog, ScrollAction::Set, 120});
    EXPECT_TRUE(canon().dialogVo.Visible);
    // The caption still reads 50, so the slider's 120 was dropped together with the Cancel.
    EXPECT_EQ(canon().ValVo.Caption, "50");
    send(HelpClose{});
    send(DialogClick{kSpeedDialog, DialogButton::Cancel});
    EXPECT_FALSE(canon().dialogVo.Visible);
}

// The rules across one event, against a dialog opened as the program once
// did from a hidden panel.
TEST_F(Delivered, TheRulesTellADialogOpenedFromAHiddenPanelBesideTheGraphs)
{
    showGraphs();
    // The snapshot must come before the dialog is opened, since the rules compare it with the
    // scene afterwards.
    const BeforeEvent before = beforeEvent(canon());
    Panel& speed = canon().StatusBar1.panel(keys::kVitini);
    // Opens the dialog directly, because deliver() drops a click on a hidden panel and the
    // forbidden state could not be reached through it.
    openParameterDialog(canon(), speed, *dialogOpenedBy(canon(), keys::kVitini));
    // The click is only named to the rules here and never sent. They judge the change as if this
    // event had caused it.
    const std::vector<std::string> broken =
        brokenEventRules(before, PanelClick{panel(keys::kVitini)}, canon());
    // Fatal on purpose: with fewer than two entries the lines below would read past the end of the
    // vector.
    ASSERT_EQ(broken.size(), 2U);
    EXPECT_EQ(broken[0], "a click on the hidden status panel 2 changed the scene");
    EXPECT_EQ(broken[1], "the dialog of panel \"vitini\" opened while the graphs are shown");

    // A second snapshot, now with the dialog already open. The rule is about a dialog opening
    // across the event, not about one being visible beside the graphs.
    const BeforeEvent open = beforeEvent(canon());
    send(DialogSlider{kSpeedDialog, ScrollAction::Set, 120});
    EXPECT_TRUE(brokenEventRules(open, DialogSlider{kSpeedDialog}, canon()).empty())
        << "a dialog already open may go on";
}

// The air choice and the scene's menu reach the core as the window sends
// them: the air's slider by its own flag, the menu's entries under the
// clock's guards.
TEST_F(Delivered, TheAirChoiceAndTheClocksMenuArriveAsEvents)
{
    const std::size_t gravity = indexOf(Parameter::Gravity);
    send(PanelClick{panel(keys::kPesanteur)});
    // The trailing true addresses the air's slider. Without it the same event would go to the
    // slider of the field.
    send(DialogSlider{gravity, ScrollAction::Set, 3, true});
    EXPECT_EQ(canon().dialogs[gravity].air->slider.Value(), 12) << "hidden until checked";
    send(DialogClick{gravity, DialogButton::AirCheck});
    send(DialogSlider{gravity, ScrollAction::Set, 3, true});
    EXPECT_EQ(canon().dialogs[gravity].slider.Value(), 981) << "the field's slider untouched";
    send(DialogClick{gravity, DialogButton::Ok});
    // The air slider counts in tenths: its 3 arrives in launch.air as 0.3 once OK is clicked.
    EXPECT_DOUBLE_EQ(canon().launch.air, 0.3);

    send(ClockChoice{ClockCommand::Pause});
    EXPECT_FALSE(canon().flightPaused) << "no shot runs: nothing to pause";
    click(keys::kFeu);
    send(ClockChoice{ClockCommand::Pause});
    ASSERT_TRUE(canon().flightPaused);
    const float flightTime = canon().FlightTime;
    send(TimerTick{kFlightTick});
    EXPECT_EQ(canon().FlightTime, flightTime) << "a paused timer does not tick";
    // A step runs a single tick while the pause stays on, so the flight time grows by one dt.
    send(ClockChoice{ClockCommand::Step});
    EXPECT_EQ(canon().FlightTime, flightTime + canon().launch.dt);
    // The same command ends the pause, since it toggles.
    send(ClockChoice{ClockCommand::Pause});
    EXPECT_FALSE(canon().flightPaused);
}

}  // namespace
}  // namespace pimo
