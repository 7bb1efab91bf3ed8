// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard: every command key does what a click on its button does, the
// arrows aim within their limits and under the drags' guards, and an open
// dialog, the help or a drag takes the keys first.

#include "commands/keyboard.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "aiming/angle.h"
#include "aiming/vector_drag.h"
#include "conditions/help.h"
#include "conditions/parameter_dialogs.h"
#include "conditions/status_panels.h"
#include "fake_ports.h"
#include "manual_clock.h"
#include "range/flight_clock.h"
#include "range/keys.h"
#include "scene_driver.h"
#include "scene_fingerprint.h"
#include "shell/scene_rules.h"

namespace pimo {
namespace {

using testing::SceneDriver;
using testing::sceneFingerprint;

// A grab of the cannon's mouth at 0°, in twips on its picture.
constexpr float kMouthX = 870;
constexpr float kMouthY = 960;

class KeyedScene : public ::testing::Test {
protected:
    Canon& canon() { return scene.canon(); }

    // Sends one key press and then holds the scene to its rules, so a test using this helper also
    // fails when a key leaves the scene inconsistent, even if the test's own checks pass. The
    // clock is synced before the rules are read, the order DialogScene::key keeps too.
    void key(Key pressed, bool ctrl = false, bool autoRepeat = false)
    {
        Canon_KeyDown(canon(), pressed, ctrl, autoRepeat);
        scene.clock.sync();
        for (const std::string& rule : brokenSceneRules(canon())) {
            ADD_FAILURE() << rule;
        }
    }
    // Keys that must leave every trace of the scene as it was.
    void expectNothingFrom(std::initializer_list<Key> pressed, bool ctrl = false)
    {
        for (const Key k : pressed) {
            const std::string before = sceneFingerprint(canon());
            key(k, ctrl);
            EXPECT_EQ(sceneFingerprint(canon()), before) << "key " << static_cast<int>(k);
        }
    }
    // panelKey must name a panel whose click opens a dialog, because the pointer found is
    // dereferenced as it comes. The reference is to the scene's own dialog, so tests can still
    // read it after the dialog has closed.
    ParameterDialog& openDialog(std::string_view panelKey)
    {
        StatusBar1_PanelClick(canon(), canon().StatusBar1.panel(panelKey));
        return *dialogOpenedBy(canon(), panelKey);
    }

    SceneDriver scene;
};

// The states a pupil meets, each reached through the toolbar as the pupil does.
struct SceneState {
    const char* name;
    // A plain function pointer, so the lambdas below can capture nothing: what they do goes
    // through the driver passed in, which lets the same state be reached in two separate scenes.
    void (*reach)(SceneDriver&);
};

// The names become part of test names, so they keep to letters, digits and underscores and must
// differ from one another. A state added here is run with every command key.
const SceneState kStates[] = {
    {"at_start", [](SceneDriver&) {}},
    {"untraced_flight", [](SceneDriver& s) { s.click(keys::kFeu); }},
    {"traced_flight",
     [](SceneDriver& s) {
         s.traceShots({60});
         s.canon().launch.Vo = 70;  // a shot not yet on record
         s.click(keys::kFeu);
     }},
    {"two_traced_shots_landed",
     [](SceneDriver& s) {
         s.traceShots({60, 80});
     }},
    {"trace_mode_at_0_degrees", [](SceneDriver& s) { s.click(keys::kTrace); }},
    {"graph_mode",
     [](SceneDriver& s) {
         s.traceShots({60});
         s.click(keys::kGraphes);
     }},
    {"axes_shown_after_an_undo",
     [](SceneDriver& s) {
         s.click(keys::kAxes);
         s.traceShots({60, 70});
         s.click(keys::kAnnuler);
     }},
};

struct StateAndKey {
    const SceneState* state;
    CommandKey command;
};

std::vector<StateAndKey> everyStateAndKey()
{
    std::vector<StateAndKey> cases;
    // The loop variable must be a reference: its address is then that of the array's element,
    // which outlives the list, where the address of a copy would be left dangling after each turn.
    for (const SceneState& state : kStates) {
        for (const CommandKey& command : kCommandKeys) {
            cases.push_back({&state, command});
        }
    }
    return cases;
}

// The key's numeric value is the index, so the names must stand in the order of Key's enumerators.
// Twenty are listed, for values 0 to 19; a command key with a higher value needs the list extended
// before it can be named.
std::string keyName(Key key)
{
    constexpr const char* kNames[] = {"Space",  "Enter",  "PageDown", "PageUp", "Backspace",
                                      "Delete", "Escape", "Up",       "Down",   "Left",
                                      "Right",  "A",      "C",        "G",      "P",
                                      "Q",      "S",      "T",        "V",      "Z"};
    return kNames[static_cast<int>(key)];
}

class CommandKeys : public ::testing::TestWithParam<StateAndKey> {};

TEST_P(CommandKeys, DoWhatAClickOnTheirButtonDoes)
{
    const auto& [state, command] = GetParam();
    // Two scenes are brought to the same state, one takes the click and the other the key, and
    // their fingerprints must then agree. No expected result is written per command, so a new
    // entry in kCommandKeys is covered without a change here.
    SceneDriver clicked;
    SceneDriver keyed;
    state->reach(clicked);
    state->reach(keyed);
    const std::string before = sceneFingerprint(keyed.canon());
    const Button& button = keyed.button(command.button);
    // Read before the key is pressed, since the command itself may disable or hide the button.
    const bool clickable = button.Enabled && button.Visible;

    // The handler is called even when the button is disabled or hidden, where a real click would
    // not arrive. The check against `before` then asks that the key changed nothing and, through
    // the comparison of the two scenes, that the click did not either.
    Toolbar1_ButtonClick(clicked.canon(), clicked.button(command.button));
    clicked.clock.sync();
    Canon_KeyDown(keyed.canon(), command.key, command.ctrl, false);
    keyed.clock.sync();

    EXPECT_EQ(sceneFingerprint(keyed.canon()), sceneFingerprint(clicked.canon()));
    EXPECT_EQ(keyed.program.messages.shown.size(), clicked.program.messages.shown.size());
    if (!clickable) {
        EXPECT_EQ(sceneFingerprint(keyed.canon()), before) << "its button is disabled or hidden";
    }
    EXPECT_EQ(brokenSceneRules(keyed.canon()), std::vector<std::string>{});
    // The flight, the explosion or the quit that the key set off runs its course as the click's.
    clicked.clock.advance(3000);
    keyed.clock.advance(3000);
    EXPECT_EQ(sceneFingerprint(keyed.canon()), sceneFingerprint(clicked.canon()));
    EXPECT_EQ(keyed.program.app.Ended, clicked.program.app.Ended);
}

INSTANTIATE_TEST_SUITE_P(Table, CommandKeys, ::testing::ValuesIn(everyStateAndKey()),
                         [](const ::testing::TestParamInfo<StateAndKey>& info) {
                             const CommandKey& command = info.param.command;
                             // The key T without Ctrl in the first state gives "at_start_T". The
                             // "Ctrl_" part keeps a key's plain and Ctrl commands apart, as two
                             // tests of one suite cannot share a name.
                             return std::string(info.param.state->name) + "_" +
                                    (command.ctrl ? "Ctrl_" : "") + keyName(command.key);
                         });

TEST_F(KeyedScene, KeysOutsideTheListDoNothing)
{
    expectNothingFrom({Key::Q, Key::Z, Key::Escape});
    expectNothingFrom({Key::Space, Key::Enter, Key::T, Key::A, Key::G, Key::Backspace}, true);
    EXPECT_FALSE(canon().TimeB.Enabled);
}

TEST_F(KeyedScene, AHeldKeyGivesItsCommandOnce)
{
    key(Key::T);
    ASSERT_TRUE(canon().TraceMode);
    // The number of repeats is odd for a reason: if they acted, trace mode would go off, on and
    // off again, and the axes would end up shown. An even number would bring both back and hide
    // the mistake.
    for (int repeat = 0; repeat < 3; ++repeat) {
        key(Key::T, false, true);
        key(Key::A, false, true);
    }
    EXPECT_TRUE(canon().TraceMode) << "not switched off again by the repeats";
    EXPECT_FALSE(canon().AxesShown) << "a repeat alone gives no command";
}

struct AimCase {
    const char* name;
    // One position is 5°, so 0 to 18 spans 0° to 90°.
    std::int16_t angleIndex;
    double speed;
    Key key;
    bool ctrl;
    std::int16_t angleAfter;
    double speedAfter;
};

class AimKeys : public ::testing::TestWithParam<AimCase> {};

TEST_P(AimKeys, TurnTheCannonAndChangeTheSpeedWithinTheirLimits)
{
    const AimCase& c = GetParam();
    SceneDriver scene;
    Canon& canon = scene.canon();
    // The speed is set before ApplyAngle because Vox and Voz depend on both speed and angle. In a
    // case such as right_at_200 the key changes nothing, so the values checked at the end are
    // those worked out here.
    canon.launch.Vo = c.speed;
    canon.AngleIndex = c.angleIndex;
    ApplyAngle(canon);
    const std::string before = sceneFingerprint(canon);

    Canon_KeyDown(canon, c.key, c.ctrl, false);

    EXPECT_EQ(canon.AngleIndex, c.angleAfter);
    EXPECT_EQ(canon.launch.Vo, c.speedAfter);
    if (c.angleAfter == c.angleIndex && c.speedAfter == c.speed) {
        EXPECT_EQ(sceneFingerprint(canon), before) << "nothing changes at a limit";
    }
    EXPECT_EQ(canon.StatusBar1.panel(keys::kAngini).Text, std::to_string(c.angleAfter * 5));
    EXPECT_EQ(canon.ICanon.Picture.index, c.angleAfter + 1);
    // The starting speed was written straight into the launch, so the panel's text is only held to
    // the speed once a key has changed it.
    if (c.speedAfter != c.speed) {
        EXPECT_EQ(canon.StatusBar1.panel(keys::kVitini).Text,
                  std::to_string(static_cast<int>(c.speedAfter)));
    }
    EXPECT_DOUBLE_EQ(canon.Vox, std::cos(canon.launch.alpha) * canon.launch.Vo);
    EXPECT_DOUBLE_EQ(canon.Voz, std::sin(canon.launch.alpha) * canon.launch.Vo);
    EXPECT_EQ(brokenSceneRules(canon), std::vector<std::string>{});
}

// A step is cut short at a limit rather than refused: Ctrl+Right from 195 would reach 205 and
// stops at 200, and Ctrl+Left from 35 would reach 25 and stops at 30.
INSTANTIATE_TEST_SUITE_P(
    Limits, AimKeys,
    ::testing::Values(AimCase{"up_from_0", 0, 50, Key::Up, false, 1, 50},
                      AimCase{"ctrl_up_is_one_position", 4, 50, Key::Up, true, 5, 50},
                      AimCase{"up_at_90", 18, 50, Key::Up, false, 18, 50},
                      AimCase{"down_from_90", 18, 50, Key::Down, false, 17, 50},
                      AimCase{"down_at_0", 0, 50, Key::Down, false, 0, 50},
                      AimCase{"right", 9, 50, Key::Right, false, 9, 51},
                      AimCase{"left", 9, 50, Key::Left, false, 9, 49},
                      AimCase{"ctrl_right", 9, 50, Key::Right, true, 9, 60},
                      AimCase{"ctrl_left", 9, 50, Key::Left, true, 9, 40},
                      AimCase{"right_at_200", 3, 200, Key::Right, false, 3, 200},
                      AimCase{"ctrl_right_stops_at_200", 3, 195, Key::Right, true, 3, 200},
                      AimCase{"left_at_30", 3, 30, Key::Left, false, 3, 30},
                      AimCase{"ctrl_left_stops_at_30", 3, 35, Key::Left, true, 3, 30}),
    [](const ::testing::TestParamInfo<AimCase>& info) { return info.param.name; });

TEST_F(KeyedScene, ArrowsDoNothingDuringAFlightNorInGraphMode)
{
    scene.click(keys::kFeu);
    expectNothingFrom({Key::Up, Key::Down, Key::Left, Key::Right});
    expectNothingFrom({Key::Left, Key::Right}, true);
    scene.land();

    scene.traceShots({60});
    scene.click(keys::kGraphes);
    expectNothingFrom({Key::Up, Key::Down, Key::Left, Key::Right});
    scene.click(keys::kGraphes);
    // The shots were aimed at position 9, so exactly 10 shows both that the arrows work again
    // after graph mode and that none of the presses ignored before was kept for later.
    key(Key::Up);
    EXPECT_EQ(canon().AngleIndex, 10) << "the traced shots flew at 45°";
}

TEST_F(KeyedScene, ArrowsRedrawTheOverlayWhenItIsShown)
{
    scene.click(keys::kAxes);
    key(Key::Up);
    // The reference scene gets the same angle by direct assignment and ApplyAngle, with the axes
    // shown first, so equal fingerprints mean the key redraws what turning the cannon redraws.
    SceneDriver clicked;
    clicked.click(keys::kAxes);
    clicked.canon().AngleIndex = 1;
    ApplyAngle(clicked.canon());
    EXPECT_EQ(sceneFingerprint(canon()), sceneFingerprint(clicked.canon()))
        << "as when the cannon is turned to 5°";

    key(Key::Right, true);
    EXPECT_EQ(canon().launch.Vo, 60);
    EXPECT_FLOAT_EQ(canon().Vio.X2 - canon().Vio.X1, static_cast<float>(canon().Vox));
    EXPECT_FLOAT_EQ(canon().Vio.Y2 - canon().Vio.Y1, static_cast<float>(canon().Voz));
}

TEST_F(KeyedScene, SpeedKeysRedrawAVectorLeftAloneByADragAndDrawNoneOtherwise)
{
    // This press makes the speed 51, which puts the vector's tip at 61 + 51 = 112 for the drag
    // that follows.
    key(Key::Right);
    EXPECT_FALSE(canon().Vio.Visible) << "no vector was on screen";

    // At 0° the muzzle is at (61, 29) and the tip at (112, 29).
    Fond_MouseDown(canon(), 112, 31);
    // The muzzle is at x = 61, so dragging to 141 gives a speed of 80. The grab, 2 units above the
    // tip, is near enough to take hold and does not turn the cannon away from 0°.
    Fond_MouseMove(canon(), 141, 31);
    Fond_MouseUp(canon());
    ASSERT_TRUE(canon().Vio.Visible);
    ASSERT_EQ(canon().launch.Vo, 80);
    // The vector stays on screen after the drag although the axes are off; a redraw tied to
    // AxesShown alone would leave it at a length of 80.
    key(Key::Left, true);
    EXPECT_EQ(canon().launch.Vo, 70);
    EXPECT_FLOAT_EQ(canon().Vio.X2 - canon().Vio.X1, 70);
    EXPECT_FALSE(canon().AxesShown);
}

TEST_F(KeyedScene, TheFrontDialogTakesTheArrowsEntreeAndEchap)
{
    ParameterDialog& speed = openDialog(keys::kVitini);
    // The slider opens at the current speed, 50, and goes 55, 65, 70 over the next three presses:
    // steps of 5, then 10 with Ctrl. Without a dialog the steps would be 1 and 10.
    key(Key::Right);
    EXPECT_EQ(speed.slider.Value(), 55) << "by its small change";
    EXPECT_EQ(speed.value.Caption, "55");
    key(Key::Right, true);
    EXPECT_EQ(speed.slider.Value(), 65) << "by its large change with Ctrl";
    key(Key::Up, false, true);
    EXPECT_EQ(speed.slider.Value(), 70) << "held, it goes on";
    EXPECT_EQ(canon().launch.Vo, 50) << "nothing is applied before OK";
    EXPECT_EQ(canon().AngleIndex, 0) << "the cannon did not turn";
    expectNothingFrom({Key::Space, Key::T, Key::A, Key::Backspace, Key::G});
    // Repeats move the slider but do not confirm; otherwise a key held down a little too long
    // could close a dialog and go straight on to fire.
    key(Key::Enter, false, true);
    EXPECT_TRUE(speed.box.Visible) << "a held Entrée gives no second OK";

    // One press has one taker: it closes the dialog and must not also reach the scene behind,
    // where the same key fires. It takes a further press to do that.
    key(Key::Enter);
    EXPECT_FALSE(speed.box.Visible);
    EXPECT_EQ(canon().launch.Vo, 70);
    EXPECT_EQ(canon().StatusBar1.panel(keys::kVitini).Text, "70");
    EXPECT_EQ(canon().StatusBar1.panel(keys::kVitini).Bevel, Bevel::Raised);
    EXPECT_FALSE(canon().TimeB.Enabled) << "that Entrée went to the dialog, not to \"Feu\"";

    key(Key::Enter);
    EXPECT_TRUE(canon().TimeB.Enabled) << "with no dialog open, Entrée fires";
}

TEST_F(KeyedScene, EchapClosesTheFrontDialogAloneAndTheNextOneTakesTheKeys)
{
    // The dialog opened last is in front, so the keys go to the angle first and reach the mass
    // only once the angle's dialog has closed.
    ParameterDialog& mass = openDialog(keys::kMasseb);
    ParameterDialog& angle = openDialog(keys::kAngini);
    key(Key::Left);
    EXPECT_EQ(angle.slider.Value(), 0) << "kept at its minimum";
    key(Key::Up);
    key(Key::Escape);
    EXPECT_FALSE(angle.box.Visible);
    EXPECT_EQ(canon().AngleIndex, 0) << "Annuler applies nothing";
    EXPECT_EQ(canon().StatusBar1.panel(keys::kAngini).Bevel, Bevel::Raised);
    ASSERT_TRUE(mass.box.Visible);

    key(Key::Right);
    EXPECT_EQ(mass.value.Caption, "1050");
    key(Key::Enter);
    EXPECT_DOUBLE_EQ(canon().launch.mb, 1.05);
    EXPECT_EQ(canon().StatusBar1.panel(keys::kMasseb).Text, "1050");
}

TEST_F(KeyedScene, TheHelpTakesTheKeysAndEchapClosesIt)
{
    openDialog(keys::kVitini);
    // The help is opened over a dialog so that the order of takers shows: the help comes first,
    // and the Escape that closes it must not go on to the dialog below.
    toggleHelp(canon());
    expectNothingFrom({Key::Space, Key::Enter, Key::PageDown, Key::T, Key::Up, Key::Right});
    expectNothingFrom({Key::Z}, true);
    key(Key::Escape);
    EXPECT_FALSE(canon().helpShown);
    EXPECT_TRUE(canon().dialogVo.Visible) << "the dialog under the help stays open";
}

TEST_F(KeyedScene, CtrlQQuitsOverTheHelpADialogAndADrag)
{
    // The leading + turns each lambda into a plain function pointer. Without it the three would
    // have three different types, and no element type could be deduced for the braced list.
    for (void (*setUp)(Canon&) : {
             +[](Canon& c) { toggleHelp(c); },
             +[](Canon& c) { StatusBar1_PanelClick(c, c.StatusBar1.panel(keys::kDt)); },
             +[](Canon& c) { ICanon_MouseDown(c, kMouthX, kMouthY); },
         }) {
        SceneDriver quitting;
        setUp(quitting.canon());
        Canon_KeyDown(quitting.canon(), Key::Q, true, false);
        quitting.clock.sync();
        EXPECT_EQ(quitting.button(keys::kQuitter).Image, 8) << "the door opens";
        // The quit is not immediate: the door is shown open first and the program ends as the
        // clock runs, so Ended is checked only after the advance.
        quitting.clock.advance(2000);
        EXPECT_TRUE(quitting.program.app.Ended);
    }
}

TEST_F(KeyedScene, NoKeyActsWhileTheCannonOrTheVectorIsDragged)
{
    ICanon_MouseDown(canon(), kMouthX, kMouthY);
    ASSERT_TRUE(canon().DraggingCannon);
    expectNothingFrom({Key::Space, Key::Enter, Key::PageDown, Key::Up, Key::Right, Key::T});
    ICanon_MouseUp(canon());

    Fond_MouseDown(canon(), 112, 31);
    ASSERT_TRUE(canon().DraggingVector);
    // Even a dialog opened in the middle of a drag gets no keys: the drag's guard comes before the
    // dialog.
    openDialog(keys::kVitini);
    expectNothingFrom({Key::Space, Key::Right, Key::Enter, Key::Escape});
    Fond_MouseUp(canon());

    // Escape has to close the dialog first: PageDown fires when no dialog is open, but in one it
    // moves the slider instead.
    key(Key::Escape);
    key(Key::PageDown);
    EXPECT_TRUE(canon().TimeB.Enabled) << "the keys act again once the button is let go";
}

// The clock's keys: P stops the flight where it is and sets it going again,
// "." runs one tick while paused, R slows the pace to a quarter; repeats and
// Ctrl do nothing, an open dialog leaves them to the clock, the help keeps them.
TEST_F(KeyedScene, TheClockKeysPauseStepAndSlowAFlight)
{
    scene.click(keys::kFeu);
    scene.tick();
    const float flightTime = canon().FlightTime;
    key(Key::P);
    ASSERT_TRUE(clockPaused(canon()));
    scene.clock.advance(10'000);
    EXPECT_EQ(canon().FlightTime, flightTime) << "nothing advances while paused";
    key(Key::Period);
    EXPECT_EQ(canon().FlightTime, flightTime + canon().launch.dt) << "one tick per step";
    key(Key::Period, false, true);
    EXPECT_EQ(canon().FlightTime, flightTime + canon().launch.dt) << "a repeated step is no step";

    // From here the dialog and the clock share the keys: digits and the point are typed into the
    // dialog, while P and R still reach the clock.
    ParameterDialog& gravity = openDialog(keys::kPesanteur);
    key(Key::Digit5);
    key(Key::Period);
    EXPECT_EQ(canon().FlightTime, flightTime + canon().launch.dt)
        << "in a dialog the point is no step";
    EXPECT_EQ(gravity.value.Caption, "5.") << "it writes the separator";
    key(Key::P);
    EXPECT_FALSE(clockPaused(canon())) << "the clock takes P over a dialog";
    expectNothingFrom({Key::P, Key::R}, true);

    key(Key::R);
    EXPECT_TRUE(canon().slowMotion);
    EXPECT_EQ(canon().TimeB.Interval, 4 * 250);
    key(Key::R, false, true);
    EXPECT_TRUE(canon().slowMotion) << "a repeated R changes nothing";

    toggleHelp(canon());
    expectNothingFrom({Key::P, Key::Period, Key::R});
    closeHelp(canon());
    // Had the R pressed under the help counted, slow motion would already be off and this press
    // would bring the interval back to 1000.
    key(Key::R);
    EXPECT_EQ(canon().TimeB.Interval, 250);
}

// A scene in a locale, for the keys of a dialog and what they type.
class DialogScene {
public:
    explicit DialogScene(const char* separator)
        : program(800, 600, separator), clock(program.start())
    {
    }

    Canon& canon() { return program.canon(); }
    ParameterDialog& open(std::string_view panelKey)
    {
        StatusBar1_PanelClick(canon(), canon().StatusBar1.panel(panelKey));
        return *dialogOpenedBy(canon(), panelKey);
    }
    void key(Key pressed, bool ctrl = false)
    {
        Canon_KeyDown(canon(), pressed, ctrl, false);
        clock.sync();
        for (const std::string& rule : brokenSceneRules(canon())) {
            ADD_FAILURE() << rule;
        }
    }
    // Characters as a pupil types them: ',' with the comma's key, '.' with the
    // point's, a letter or a sign as the other characters the window hands on.
    void type(std::string_view text)
    {
        for (const char c : text) {
            if (c == ',') {
                key(Key::DecimalSeparator);
            } else if (c == '.') {
                key(Key::Period);
            } else if (c >= '0' && c <= '9') {
                // The ten digit keys must be consecutive in Key, since the key is found by
                // counting on from Digit0: '7' gives Digit0 + 7.
                key(static_cast<Key>(static_cast<int>(Key::Digit0) + (c - '0')));
            } else {
                key(Key::OtherCharacter);
            }
        }
    }

    // Must be declared before `clock`: members are initialised in the order of their declaration,
    // and the clock is built from what program.start() returns.
    testing::FakeProgram program;
    testing::ManualClock clock;
};

// The text with each ',' written as `separator`.
std::string inLocale(std::string_view text, std::string_view separator)
{
    std::string written;
    for (const char c : text) {
        written += c == ',' ? std::string(separator) : std::string(1, c);
    }
    return written;
}

// Each case runs in both locales and with both separator keys: a ',' below
// is the locale's separator on screen and either key when typed.
struct TypedCase {
    const char* name;
    std::string_view panelKey;
    const char* typed;
    // What is left after refusals and additions: "10000" shows "1000", as the fifth digit is not
    // taken, and ",5" shows "0,5", as a 0 is put before a leading separator.
    const char* shown;    // the label while typing
    // Rounded half up and held within the dialog's range even while the text is not: 47,5 puts the
    // speed at 48, and 2000 puts it at 200. Gravity's slider counts hundredths, so 9,815 gives
    // 982.
    std::int16_t slider;  // where the slider follows the typed value
    // Tells a refused character from a refused value: "-80" sets it because of the sign, yet OK
    // takes the 80 that remains; "2000" does not set it, though OK refuses that value.
    bool refusesACharacter;
    // The panel's text once "OK" took it; none when the value is refused.
    std::optional<const char*> panel;
    // Read only when `panel` holds no value, so it plays no part in the accepted cases. It is in
    // the label's units, not the slider's: gravity's limits read "1" and "25" where the slider
    // stops at 100 and 2500.
    const char* nearestLimit;  // what a refused value's label shows
};

// GoogleTest finds this by argument-dependent lookup and prints the parameter with it; without it
// a failing case would be shown as the raw bytes of the struct. It must stay in TypedCase's
// namespace.
void PrintTo(const TypedCase& c, std::ostream* out)
{
    *out << c.name;
}

// Rounding comes before the range check: a speed of 29,5 rounds to 30 and is taken, while 22,5
// rounds to 23 and is refused. The angle rounds first and then falls to a multiple of 5, so 47,5
// goes to 48 and then to 45. Speed takes one decimal and gravity three, so "1,2,3" stays at "1,2"
// for the one and becomes "1,23" for the other. A separator with nothing after it is allowed: "9,"
// gives 9.
const TypedCase kTypedValues[] = {
    {"SpeedInside", keys::kVitini, "75", "75", 75, false, "75", ""},
    {"SpeedAtItsLeast", keys::kVitini, "30", "30", 30, false, "30", ""},
    {"SpeedAtItsGreatest", keys::kVitini, "200", "200", 200, false, "200", ""},
    {"SpeedBelow", keys::kVitini, "29", "29", 30, false, std::nullopt, "30"},
    {"SpeedAbove", keys::kVitini, "2000", "2000", 200, false, std::nullopt, "200"},
    {"SpeedRefusesAFifthDigit", keys::kVitini, "10000", "1000", 200, true, std::nullopt, "200"},
    {"SpeedRoundsAHalfUp", keys::kVitini, "47,5", "47,5", 48, false, "48", ""},
    {"SpeedRoundsToItsLeast", keys::kVitini, "29,5", "29,5", 30, false, "30", ""},
    {"SpeedRefusesASecondDecimal", keys::kVitini, "47,55", "47,5", 48, true, "48", ""},
    {"SpeedBelowWithDecimals", keys::kVitini, "22,5", "22,5", 30, false, std::nullopt, "30"},
    {"SpeedNineEight", keys::kVitini, "9,8", "9,8", 30, false, std::nullopt, "30"},
    {"SpeedRefusesASecondSeparator", keys::kVitini, "1,2,3", "1,2", 30, true, std::nullopt, "30"},
    {"SpeedSeparatorFirst", keys::kVitini, ",5", "0,5", 30, false, std::nullopt, "30"},
    {"SpeedRefusesTheMinus", keys::kVitini, "-80", "80", 80, true, "80", ""},
    {"SpeedRefusesTheExponent", keys::kVitini, "1e2", "12", 30, true, std::nullopt, "30"},
    {"AngleFallsToTheMultipleOfFive", keys::kAngini, "47", "47", 47, false, "45", ""},
    {"AngleAbove", keys::kAngini, "95", "95", 90, false, std::nullopt, "90"},
    {"AngleRoundsThenFalls", keys::kAngini, "47,5", "47,5", 48, false, "45", ""},
    {"AngleHalfBetweenPositions", keys::kAngini, "22,5", "22,5", 23, false, "20", ""},
    {"AngleNineEight", keys::kAngini, "9,8", "9,8", 10, false, "10", ""},
    {"AngleRefusesASecondSeparator", keys::kAngini, "1,2,3", "1,2", 1, true, "0", ""},
    {"AngleSeparatorFirst", keys::kAngini, ",5", "0,5", 1, false, "0", ""},
    {"AngleRefusesTheMinus", keys::kAngini, "-80", "80", 80, true, "80", ""},
    {"AngleRefusesTheExponent", keys::kAngini, "1e2", "12", 12, true, "10", ""},
    {"MassWrittenAsTheSliderWritesIt", keys::kMasseb, "0500", "0500", 500, false, "500", ""},
    {"MassRoundsAHalfUp", keys::kMasseb, "1047,5", "1047,5", 1048, false, "1048", ""},
    {"MassTooLight", keys::kMasseb, "47,5", "47,5", 500, false, std::nullopt, "500"},
    {"MassNineEight", keys::kMasseb, "9,8", "9,8", 500, false, std::nullopt, "500"},
    {"MassRefusesASecondSeparator", keys::kMasseb, "1,2,3", "1,2", 500, true, std::nullopt, "500"},
    {"MassSeparatorFirst", keys::kMasseb, ",5", "0,5", 500, false, std::nullopt, "500"},
    {"MassRefusesTheMinus", keys::kMasseb, "-800", "800", 800, true, "800", ""},
    {"MassRefusesTheExponent", keys::kMasseb, "1e3", "13", 500, true, std::nullopt, "500"},
    {"TimeStepBelow", keys::kDt, "99", "99", 100, false, std::nullopt, "100"},
    {"TimeStepRoundsAHalfUp", keys::kDt, "222,5", "222,5", 223, false, "223", ""},
    {"TimeStepWithDecimalsBelow", keys::kDt, "47,5", "47,5", 100, false, std::nullopt, "100"},
    {"TimeStepNineEight", keys::kDt, "9,8", "9,8", 100, false, std::nullopt, "100"},
    {"TimeStepRefusesASecondSeparator", keys::kDt, "1,2,3", "1,2", 100, true, std::nullopt, "100"},
    {"TimeStepSeparatorFirst", keys::kDt, ",5", "0,5", 100, false, std::nullopt, "100"},
    {"TimeStepRefusesTheMinus", keys::kDt, "-800", "800", 800, true, "800", ""},
    {"TimeStepRefusesTheExponent", keys::kDt, "1e3", "13", 100, true, std::nullopt, "100"},
    {"GravityTwoDecimals", keys::kPesanteur, "1,62", "1,62", 162, false, "1,62", ""},
    {"GravityRoundsAThirdDecimal", keys::kPesanteur, "9,815", "9,815", 982, false, "9,82", ""},
    {"GravityRefusesAFourthDecimal", keys::kPesanteur, "9,8154", "9,815", 982, true, "9,82", ""},
    {"GravityAtItsGreatest", keys::kPesanteur, "25", "25", 2500, false, "25", ""},
    {"GravityEndingInTheSeparator", keys::kPesanteur, "9,", "9,", 900, false, "9", ""},
    {"GravityBelow", keys::kPesanteur, "0,5", "0,5", 100, false, std::nullopt, "1"},
    {"GravityAbove", keys::kPesanteur, "26", "26", 2500, false, std::nullopt, "25"},
    {"GravityWithDecimalsAbove", keys::kPesanteur, "47,5", "47,5", 2500, false, std::nullopt, "25"},
    {"GravityTwentyTwoAndAHalf", keys::kPesanteur, "22,5", "22,5", 2250, false, "22,5", ""},
    {"GravityNineEight", keys::kPesanteur, "9,8", "9,8", 980, false, "9,8", ""},
    {"GravityRefusesASecondSeparator", keys::kPesanteur, "1,2,3", "1,23", 123, true, "1,23", ""},
    {"GravitySeparatorFirst", keys::kPesanteur, ",5", "0,5", 100, false, std::nullopt, "1"},
    {"GravityRefusesTheMinus", keys::kPesanteur, "-8", "8", 800, true, "8", ""},
    {"GravityRefusesTheExponent", keys::kPesanteur, "1e2", "12", 1200, true, "12", ""},
};

class TypedValue : public ::testing::TestWithParam<TypedCase> {};

// Entrée and a click on "OK" take a typed value alike.
TEST_P(TypedValue, ReplacesTheLabelMovesTheSliderAndIsTakenByOkOrShownAtTheNearestLimit)
{
    const TypedCase& c = GetParam();
    for (const char* locale : {",", "."}) {
        for (const char* key : {",", "."}) {
            for (const bool byClick : {false, true}) {
                SCOPED_TRACE(std::string("locale ") + locale + ", key " + key +
                             (byClick ? ", by click" : ", by Entrée"));
                DialogScene scene(locale);
                ParameterDialog& dialog = scene.open(c.panelKey);
                const std::string before = scene.canon().StatusBar1.panel(c.panelKey).Text;
                scene.type(inLocale(c.typed, key));
                EXPECT_EQ(dialog.value.Caption, inLocale(c.shown, locale));
                EXPECT_TRUE(dialog.typed.has_value());
                EXPECT_EQ(dialog.slider.Value(), c.slider) << "the slider follows the typing";
                // The clock does not advance while typing, so a flash set off by the first
                // character, such as the '-' of "-80", is still running at this point.
                EXPECT_EQ(scene.canon().limitFlash.Enabled, c.refusesACharacter)
                    << "a character refused shows, none is dropped unseen";
                // Lets that flash run out, so that the red checked further down can only come from
                // the refused value.
                scene.clock.advance(scene.canon().limitFlash.Interval);

                if (byClick) {
                    parameterDialogOk(scene.canon(), dialog);
                    scene.clock.sync();
                } else {
                    scene.key(Key::Enter);
                }
                const std::string panel = scene.canon().StatusBar1.panel(c.panelKey).Text;
                if (c.panel) {
                    EXPECT_FALSE(dialog.box.Visible);
                    EXPECT_EQ(panel, inLocale(*c.panel, locale));
                    continue;
                }
                EXPECT_TRUE(dialog.box.Visible) << "a value out of range is not taken";
                EXPECT_EQ(panel, before) << "nothing else changes";
                // The slider has stood at the limit since the typing, and the label is now brought
                // to agree with it: after "29" the slider is at 30 and the label reads "30".
                EXPECT_EQ(dialog.slider.Value(), c.slider);
                EXPECT_EQ(dialog.value.Caption, inLocale(c.nearestLimit, locale));
                EXPECT_EQ(dialog.value.ForeColor, colors::kRed);
                scene.clock.advance(scene.canon().limitFlash.Interval);
                EXPECT_EQ(dialog.value.ForeColor, colors::kBlack) << "red for a moment";
                EXPECT_FALSE(scene.canon().limitFlash.Enabled);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, TypedValue, ::testing::ValuesIn(kTypedValues),
                         [](const ::testing::TestParamInfo<TypedCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(DialogKeys, ACharacterRefusedShowsRedAndLeavesTheLabelAsItWas)
{
    DialogScene scene(",");
    ParameterDialog& speed = scene.open(keys::kVitini);
    for (const Key refused : {Key::OtherCharacter, Key::A, Key::Space, Key::V}) {
        scene.key(refused);
        EXPECT_EQ(speed.value.Caption, "50") << static_cast<int>(refused);
        EXPECT_EQ(speed.value.ForeColor, colors::kRed) << static_cast<int>(refused);
        EXPECT_FALSE(speed.typed.has_value());
        // The label must be black again before the next key, or red left over from this one would
        // pass for the next one's.
        scene.clock.advance(scene.canon().limitFlash.Interval);
        EXPECT_EQ(speed.value.ForeColor, colors::kBlack);
    }
    scene.type("6,");
    scene.key(Key::Period);
    EXPECT_EQ(speed.value.Caption, "6,") << "one separator";
    EXPECT_EQ(speed.value.ForeColor, colors::kRed);
    scene.key(Key::C, true);
    EXPECT_EQ(speed.value.Caption, "6,") << "Ctrl+C types nothing";
    EXPECT_EQ(scene.canon().launch.Vo, 50);
}

TEST(DialogKeys, EchapDropsATypedValueThenCloses)
{
    DialogScene scene(".");
    ParameterDialog& speed = scene.open(keys::kVitini);
    scene.type("75");
    scene.key(Key::Backspace);
    EXPECT_EQ(speed.value.Caption, "7") << "Retour arrière takes the last digit back";
    scene.key(Key::Escape);
    EXPECT_FALSE(speed.typed);
    EXPECT_EQ(speed.value.Caption, "50") << "back to the slider's value";
    EXPECT_EQ(speed.slider.Value(), 50) << "back where it stood before the typing";
    EXPECT_TRUE(speed.box.Visible);
    scene.type("9");
    scene.key(Key::Backspace);
    EXPECT_FALSE(speed.typed) << "the last digit taken back, the typing is over";
    EXPECT_EQ(speed.value.Caption, "50");
    scene.key(Key::Escape);
    EXPECT_FALSE(speed.box.Visible);
    EXPECT_EQ(scene.canon().launch.Vo, 50);

    ParameterDialog& gravity = scene.open(keys::kPesanteur);
    scene.type("3.7");
    scene.key(Key::Backspace);
    scene.key(Key::Backspace);
    EXPECT_EQ(gravity.value.Caption, "3") << "the separator goes with the decimals";
    // This takes back the 3 and ends the typing, so the separator that follows starts a new value
    // and gets a 0 before it. That "0." comes from one key press, and one Backspace clears it.
    scene.key(Key::Backspace);
    scene.type(",");
    EXPECT_EQ(gravity.value.Caption, "0.");
    scene.key(Key::Backspace);
    EXPECT_FALSE(gravity.typed) << "the 0 written before the separator goes with it";
    EXPECT_EQ(gravity.value.Caption, "9.81");
}

TEST(DialogKeys, RefusedValueLeavesItsLimitForOkAndANewDigitTypesAfresh)
{
    DialogScene scene(".");
    ParameterDialog& speed = scene.open(keys::kVitini);
    scene.type("250");
    scene.key(Key::Enter);
    ASSERT_EQ(speed.value.Caption, "200");
    scene.type("6");
    EXPECT_EQ(speed.value.Caption, "6") << "a new value, not 2006";
    EXPECT_EQ(speed.value.ForeColor, colors::kBlack);
    scene.key(Key::Escape);
    scene.type("999");
    scene.key(Key::Enter);
    scene.key(Key::Enter);
    EXPECT_FALSE(speed.box.Visible) << "the limit shown is a value OK takes";
    EXPECT_EQ(scene.canon().launch.Vo, 200);
}

struct SliderKeyCase {
    Key key;
    bool ctrl;
    std::int16_t from;
    std::int16_t to;
};

TEST(DialogKeys, HomeEndAndThePageKeysMoveTheSliderWithinItsEndsAndDropATypedValue)
{
    // The page keys follow the slider, not the words up and down: PageDown raises the value by 10
    // and PageUp lowers it. From 195 and 35 the step is cut short at the end.
    constexpr SliderKeyCase kCases[] = {
        {Key::Home, false, 50, 30},       {Key::End, false, 50, 200},
        {Key::PageDown, false, 50, 60},   {Key::PageUp, false, 50, 40},
        {Key::PageDown, false, 195, 200}, {Key::PageUp, false, 35, 30},
        {Key::Right, true, 50, 60},       {Key::Home, true, 50, 50},
    };
    for (const SliderKeyCase& c : kCases) {
        DialogScene scene(".");
        ParameterDialog& speed = scene.open(keys::kVitini);
        // The start is typed rather than set on the slider: the slider follows it there, and the
        // key then has a typed value to drop or to keep.
        scene.type(std::to_string(c.from));
        scene.key(c.key, c.ctrl);
        EXPECT_EQ(speed.slider.Value(), c.to) << static_cast<int>(c.key) << " from " << c.from;
        // False only for Ctrl+Home, which does nothing and so leaves the typed 50 in place;
        // Ctrl+Right also has Ctrl held but goes from 50 to 60.
        const bool moves = c.to != c.from || !c.ctrl;
        EXPECT_EQ(speed.typed.has_value(), !moves) << static_cast<int>(c.key) << " from " << c.from;
        if (moves) {
            EXPECT_EQ(speed.value.Caption, std::to_string(c.to)) << "the label shows the slider";
        }
        EXPECT_EQ(scene.canon().launch.Vo, 50) << "nothing applied before OK";
    }
}

TEST(DialogKeys, DigitsGoToTheDialogInFrontAndDoNothingWithoutOne)
{
    DialogScene scene(".");
    const std::string start = sceneFingerprint(scene.canon());
    scene.type("7.");
    scene.key(Key::Home);
    EXPECT_EQ(sceneFingerprint(scene.canon()), start) << "no dialog, no value to type";

    ParameterDialog& mass = scene.open(keys::kMasseb);
    ParameterDialog& angle = scene.open(keys::kAngini);
    scene.type("30");
    EXPECT_EQ(angle.value.Caption, "30");
    EXPECT_FALSE(mass.typed);
    EXPECT_EQ(mass.value.Caption, "1000");
}

}  // namespace
}  // namespace pimo
