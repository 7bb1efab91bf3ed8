// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolbar's nine keyed buttons after every kind of event, each reached
// through the pupil's own events, with all the scene's rules holding after
// every single event on the way.

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "range/keys.h"
#include "scene_driver.h"
#include "shell/scene_rules.h"

namespace pimo {
namespace {

// A scene driver that carries the scene rules from construction on and adds two stricter steps: a
// click that first checks that the button can be used, and a wait that ends with a check of the
// rules.
class Pupil : public testing::SceneDriver {
public:
    Pupil() { rules = brokenSceneRules; }

    // A click on a button the pupil can click.
    void press(std::string_view key)
    {
        // This expectation is not fatal, so the click still follows and the rest of the scenario
        // runs after the failure has been reported.
        EXPECT_TRUE(button(key).Enabled && button(key).Visible)
            << '"' << key << "\" cannot be clicked";
        click(key);
    }

    // The rules are checked once, when the whole wait is over. A scenario that wants them checked
    // after each timer tick has to wait one interval at a time, as kQuitTick does.
    void wait(std::int64_t milliseconds)
    {
        clock.advance(milliseconds);
        expectRules("after " + std::to_string(milliseconds) + " ms");
    }
};

// One step of a scenario. The name appears in the trace of a failure, and run acts on the pupil.
// It is a std::function and not a plain function pointer because some steps capture a key or an
// angle.
struct Event {
    std::string name;
    std::function<void(Pupil&)> run;
};
using Events = std::vector<Event>;

// Joins the parts in their order into one flat list, copying them so that a shorter scenario can
// be reused in several longer ones. For example, kTwoTracedShotsLanded is the four events of
// kTracedShotLanded followed by three more, seven in all.
Events then(std::initializer_list<Events> parts)
{
    Events all;
    for (const Events& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Makes a list of one event, ready for then(). The lambda copies only the view and not the
// characters, so key must refer to text that outlives the event, as the constants in kKeys do.
Events press(std::string_view key)
{
    return {{'"' + std::string(key) + '"', [key](Pupil& pupil) { pupil.press(key); }}};
}

// The driver aims by an index in steps of 5 degrees, so 45 becomes 9 and 30 becomes 6. The
// division drops any remainder, so pass only multiples of 5, or the name will not match the angle
// aimed at.
Events cannonAt(std::int16_t degrees)
{
    return {{"cannon at " + std::to_string(degrees) + "°",
             [degrees](Pupil& pupil) { pupil.aim(static_cast<std::int16_t>(degrees / 5)); }}};
}

// The timer is checked right after the click, because a refused shot would leave the later steps
// of a scenario testing a different state from the one its name promises.
const Events kFeu{{"\"Feu\", shot accepted", [](Pupil& pupil) {
                       pupil.press(keys::kFeu);
                       EXPECT_TRUE(pupil.canon().TimeB.Enabled) << "the shot was refused";
                   }}};
// The messages are counted before the click, so that only the one caused by this click matters and
// earlier ones do not disturb the check.
const Events kFeuRefused{{"\"Feu\", shot refused", [](Pupil& pupil) {
                              const std::size_t shown = pupil.program.messages.shown.size();
                              pupil.press(keys::kFeu);
                              EXPECT_EQ(pupil.program.messages.shown.size(), shown + 1);
                              EXPECT_FALSE(pupil.canon().TimeB.Enabled);
                          }}};
const Events kTick{{"a flight tick", [](Pupil& pupil) { pupil.tick(); }}};
const Events kLanding{{"end of flight", [](Pupil& pupil) { pupil.land(); }}};
// The interval is read from the timer when the step runs, not when the list is built, so the wait
// follows whatever the timer is set to.
const Events kQuitTick{
    {"tick of timequit1", [](Pupil& pupil) { pupil.wait(pupil.canon().timequit1.Interval); }}};

// The cannon has to be raised first, since in trace mode a shot at the starting 0 degrees is
// refused. These lists copy the ones above and are initialised in the order written, so none may
// be moved above a list it uses.
const Events kTracedShotLanded = then({press(keys::kTrace), cannonAt(45), kFeu, kLanding});
// The angle changes from 45 to 30 between the shots, because firing the same recorded shot again
// would be refused as a repeat.
const Events kTwoTracedShotsLanded = then({kTracedShotLanded, cannonAt(30), kFeu, kLanding});
// The second press of "Trace" leaves trace mode, so the last shot is not recorded and may repeat
// the angle of the first.
const Events kUntracedShotAfterATracedOne =
    then({kTracedShotLanded, press(keys::kTrace), kFeu, kLanding});

// What the toolbar shows of a button; the placeholder is never down.
struct Look {
    bool enabled;
    // Compared with the button's Value, which is 1 when down and 0 when up.
    bool down;
    bool shown;
};
// In these names On and Off tell whether the button is enabled, and Up and Down whether it is
// pressed. Hidden buttons are always up here.
constexpr Look kOnUp{true, false, true};
constexpr Look kOnDown{true, true, true};
constexpr Look kOffUp{false, false, true};
constexpr Look kOffDown{false, true, true};
constexpr Look kOnHidden{true, false, false};
constexpr Look kOffHidden{false, false, false};

// The order is shared: entry i of kKeys, of kPictures and of every Toolbar9 describes the same
// button. Moving a key means moving its entry in all of them.
constexpr std::array<std::string_view, 9> kKeys{
    keys::kFeu,     keys::kTrace,   keys::kAnnuler,      keys::kEffacer, keys::kAxes,
    keys::kGraphes, keys::kCondini, keys::kPlacelegende, keys::kQuitter};
// The pictures the buttons start with; only "Quitter" ever changes its own.
constexpr std::array<std::int16_t, 9> kPictures{1, 2, 9, 3, 6, 5, 4, 0, 7};
// The picture of "Quitter" before the click and again after the first quit timer's tick. The test
// takes this button's picture from the row, not from kPictures.
constexpr std::int16_t kClosedDoor = 7;
constexpr std::int16_t kOpenDoor = 8;

using Toolbar9 = std::array<Look, 9>;  // in the order of kKeys
// Feu, Trace, Annuler, Effacer, Axes, Graphes, Condini, Placelegende, Quitter.
constexpr Toolbar9 kAtStart{kOnUp, kOnUp, kOffUp, kOffUp, kOnUp, kOffUp, kOffUp, kOnHidden, kOnUp};
// Differs from kAtStart only in "Trace" being down.
constexpr Toolbar9 kInTraceMode{kOnUp,  kOnDown, kOffUp,    kOffUp, kOnUp,
                                kOffUp, kOffUp,  kOnHidden, kOnUp};
// Compared with trace mode alone, a landed recorded shot enables "Annuler", "Effacer" and
// "Graphes", presses "Condini" for the legend now on show, and makes the placeholder visible.
constexpr Toolbar9 kTracedShotsOnScene{kOnUp, kOnDown, kOnUp, kOnUp, kOnUp,
                                       kOnUp, kOnDown, kOnUp, kOnUp};
// With the graphs open only "Graphes", "Condini" and "Quitter" stay enabled. "Trace" is disabled
// but remains down, so the mode is still there when the graphs close.
constexpr Toolbar9 kGraphsBesideTheLegend{kOffUp,  kOffDown, kOffUp, kOffUp, kOffUp,
                                          kOnDown, kOnDown,  kOffUp, kOnUp};
// Hiding the legend releases "Condini" and hides the placeholder; the other seven buttons look the
// same as with the legend beside the graphs.
constexpr Toolbar9 kGraphsAlone{kOffUp,  kOffDown, kOffUp,     kOffUp, kOffUp,
                                kOnDown, kOnUp,    kOffHidden, kOnUp};

// One scenario and the toolbar expected after its last event. The name also becomes part of the
// test's name, so it must be unique and made of letters, digits or underscores. Rows that leave
// out quitPicture expect the closed door.
struct Row {
    const char* name;
    Events events;
    Toolbar9 looks;
    std::int16_t quitPicture = kClosedDoor;
};

// GoogleTest finds this function through the type of its argument and uses it when it prints a
// row. Without it a failure would show the raw bytes of the struct.
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

// Every row begins with a newly started program, so its events have to contain the whole way to
// the state and not just the last click. Rows that share a named toolbar assert that different
// ways lead to the same look: closing the graphs after an undo and showing the legend again both
// end in kTracedShotsOnScene.
std::vector<Row> stateTable()
{
    return {
        {"AtStart", {}, kAtStart},
        {"UntracedShotAccepted",
         kFeu,
         {kOffDown, kOffUp, kOnUp, kOffUp, kOnUp, kOffUp, kOffUp, kOnHidden, kOnUp}},
        {"TracedShotAccepted",
         then({press(keys::kTrace), cannonAt(45), kFeu}),
         {kOffDown, kOffDown, kOnUp, kOffUp, kOnUp, kOffUp, kOffUp, kOnHidden, kOnUp}},
        {"TracedShotAcceptedBesideTheLegend",
         then({kTracedShotLanded, cannonAt(30), kFeu}),
         {kOffDown, kOffDown, kOnUp, kOffUp, kOnUp, kOffUp, kOnDown, kOnUp, kOnUp}},
        {"FeuRefusedAtZeroDegrees", then({press(keys::kTrace), kFeuRefused}), kInTraceMode},
        {"FeuRefusedForARepeat", then({kTracedShotLanded, kFeuRefused}), kTracedShotsOnScene},
        {"UntracedFlightEnds", then({kFeu, kLanding}), kAtStart},
        {"TracedFlightEnds", kTracedShotLanded, kTracedShotsOnScene},
        // An untraced shot that ends cannot be undone, but opens "Effacer" and
        // "Graphes" once traced shots exist.
        {"UntracedFlightEndsAfterATracedOne",
         kUntracedShotAfterATracedOne,
         {kOnUp, kOnUp, kOffUp, kOnUp, kOnUp, kOnUp, kOnDown, kOnUp, kOnUp}},
        {"TraceSwitchedOn", press(keys::kTrace), kInTraceMode},
        {"TraceSwitchedOff", then({press(keys::kTrace), press(keys::kTrace)}), kAtStart},
        {"AxesShown",
         press(keys::kAxes),
         {kOnUp, kOnUp, kOffUp, kOffUp, kOnDown, kOffUp, kOffUp, kOnHidden, kOnUp}},
        {"AxesShownDuringAFlight",
         then({kFeu, press(keys::kAxes)}),
         {kOffDown, kOffUp, kOnUp, kOffUp, kOnDown, kOffUp, kOffUp, kOnHidden, kOnUp}},
        {"AxesHidden", then({press(keys::kAxes), press(keys::kAxes)}), kAtStart},
        {"AnnulerDuringAnUntracedFlight", then({kFeu, kTick, press(keys::kAnnuler)}), kAtStart},
        {"AnnulerDuringATracedFlight",
         then({press(keys::kTrace), cannonAt(45), kFeu, kTick, press(keys::kAnnuler)}),
         kInTraceMode},
        // "Effacer" and "Graphes" stay disabled until the next shot ends.
        {"AnnulerDuringATracedFlightAfterALandedOne",
         then({kTracedShotLanded, cannonAt(30), kFeu, kTick, press(keys::kAnnuler)}),
         {kOnUp, kOnDown, kOffUp, kOffUp, kOnUp, kOffUp, kOnDown, kOnUp, kOnUp}},
        {"AnnulerOfTheLastLegendLine", then({kTracedShotLanded, press(keys::kAnnuler)}),
         kInTraceMode},
        {"AnnulerOfOneLineOfTwo",
         then({kTwoTracedShotsLanded, press(keys::kAnnuler)}),
         {kOnUp, kOnDown, kOffUp, kOnUp, kOnUp, kOnUp, kOnDown, kOnUp, kOnUp}},
        {"EffacerInTraceMode", then({kTwoTracedShotsLanded, press(keys::kEffacer)}), kInTraceMode},
        {"EffacerOutOfTraceMode",
         then({kTracedShotLanded, press(keys::kTrace), press(keys::kEffacer)}), kAtStart},
        {"GraphesOpenedBesideTheLegendAndTheAxes",
         then({press(keys::kAxes), kTracedShotLanded, press(keys::kGraphes)}),
         {kOffUp, kOffDown, kOffUp, kOffUp, kOffDown, kOnDown, kOnDown, kOffUp, kOnUp}},
        {"GraphesOpenedWithTheLegendHidden",
         then({kTracedShotLanded, press(keys::kCondini), press(keys::kGraphes)}), kGraphsAlone},
        {"GraphesClosed",
         then(
             {press(keys::kAxes), kTracedShotLanded, press(keys::kGraphes), press(keys::kGraphes)}),
         {kOnUp, kOnDown, kOnUp, kOnUp, kOnDown, kOnUp, kOnDown, kOnUp, kOnUp}},
        // Closing enables "Annuler" again, though its shot is already undone.
        {"GraphesClosedAfterAnUndo",
         then({kTwoTracedShotsLanded, press(keys::kAnnuler), press(keys::kGraphes),
               press(keys::kGraphes)}),
         kTracedShotsOnScene},
        {"GraphesClosedOutOfTraceModeWithTheLegendHidden",
         then({kUntracedShotAfterATracedOne, press(keys::kCondini), press(keys::kGraphes),
               press(keys::kGraphes)}),
         {kOnUp, kOnUp, kOnUp, kOnUp, kOnUp, kOnUp, kOnUp, kOnHidden, kOnUp}},
        {"AnnulerAfterTheGraphsInTraceMode",
         then({kTwoTracedShotsLanded, press(keys::kAnnuler), press(keys::kGraphes),
               press(keys::kGraphes), press(keys::kAnnuler)}),
         kInTraceMode},
        {"AnnulerAfterTheGraphsOutOfTraceMode",
         then({kUntracedShotAfterATracedOne, press(keys::kGraphes), press(keys::kGraphes),
               press(keys::kAnnuler)}),
         {kOnUp, kOnUp, kOffUp, kOnUp, kOnUp, kOnUp, kOnDown, kOnUp, kOnUp}},
        {"CondiniHidesTheLegend",
         then({kTracedShotLanded, press(keys::kCondini)}),
         {kOnUp, kOnDown, kOnUp, kOnUp, kOnUp, kOnUp, kOnUp, kOnHidden, kOnUp}},
        {"CondiniShowsItAgain",
         then({kTracedShotLanded, press(keys::kCondini), press(keys::kCondini)}),
         kTracedShotsOnScene},
        {"CondiniHidesTheLegendBesideTheGraphs",
         then({kTracedShotLanded, press(keys::kGraphes), press(keys::kCondini)}), kGraphsAlone},
        {"CondiniShowsItAgainBesideTheGraphs",
         then({kTracedShotLanded, press(keys::kGraphes), press(keys::kCondini),
               press(keys::kCondini)}),
         kGraphsBesideTheLegend},
        {"Quitter", press(keys::kQuitter), kAtStart, kOpenDoor},
        {"QuitterBesideTheGraphs",
         then({kTracedShotLanded, press(keys::kGraphes), press(keys::kQuitter)}),
         kGraphsBesideTheLegend, kOpenDoor},
        {"FirstQuitTimerTick", then({press(keys::kQuitter), kQuitTick}), kAtStart, kClosedDoor},
    };
}

class ToolbarStateTable : public ::testing::TestWithParam<Row> {};

TEST_P(ToolbarStateTable, SetsEveryButtonAndKeepsTheSceneRulesAfterEveryEvent)
{
    const Row& row = GetParam();
    Pupil pupil;
    // Checking before the first event lets a row without events test the rules too, and separates
    // a bad start from a fault caused by an event.
    pupil.expectRules("at start");
    for (const Event& event : row.events) {
        // The trace lasts until the end of the loop body, so a failure inside an event names the
        // step it happened in.
        SCOPED_TRACE(event.name);
        event.run(pupil);
    }
    // These comparisons are not fatal, so one run reports every button that differs and not only
    // the first.
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        const Button& button = pupil.button(kKeys[i]);
        const Look& look = row.looks[i];
        EXPECT_EQ(button.Enabled, look.enabled) << kKeys[i] << " enabled";
        EXPECT_EQ(button.Value, look.down ? 1 : 0) << kKeys[i] << " value";
        EXPECT_EQ(button.Visible, look.shown) << kKeys[i] << " visible";
        EXPECT_EQ(button.Image, kKeys[i] == keys::kQuitter ? row.quitPicture : kPictures[i])
            << kKeys[i] << " picture";
    }
}

INSTANTIATE_TEST_SUITE_P(Events, ToolbarStateTable, ::testing::ValuesIn(stateTable()),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.name; });

// Events that lead to "Annuler" being offered by the graph window, and what one press of it should
// leave.
struct UndoAfterTheGraphs {
    const char* name;
    Events before;
    // Expected both as the number of recorded shots and as the number of legend lines. The legend
    // itself stays visible only when this is above zero.
    std::int16_t shotsLeft;
    bool ballShown;
};

// "Annuler" offered again by the graph window after the last shot was one it
// could not undo: in trace mode it takes back the last recorded shot, without
// trace mode it only hides the untraced ball; neither takes a dot away.
TEST(AnnulerOfferedByTheGraphs, UndoesTheLastRecordedShotOrOnlyHidesTheBall)
{
    // Both cases have one recorded shot and then an untraced one fired with trace mode off. The
    // first switches the mode on again before opening and closing the graphs, and that is the only
    // difference between them.
    const UndoAfterTheGraphs cases[] = {
        {"in trace mode",
         then({kUntracedShotAfterATracedOne, press(keys::kTrace), press(keys::kGraphes),
               press(keys::kGraphes)}),
         0, true},
        {"without trace mode",
         then({kUntracedShotAfterATracedOne, press(keys::kGraphes), press(keys::kGraphes)}), 1,
         false},
    };
    for (const UndoAfterTheGraphs& c : cases) {
        SCOPED_TRACE(c.name);
        Pupil pupil;
        for (const Event& event : c.before) {
            event.run(pupil);
        }
        // A reference to the live scene, so the checks after the click see its new state. The
        // number of dots is copied beforehand for the comparison.
        const Canon& canon = pupil.canon();
        ASSERT_TRUE(canon.boulet[0].Visible) << "the untraced ball stands where it landed";
        const std::size_t dots = canon.boulet.loadedCount();

        pupil.press(keys::kAnnuler);
        EXPECT_EQ(canon.ShotCount, c.shotsLeft);
        EXPECT_EQ(canon.LegendLines, c.shotsLeft);
        EXPECT_EQ(canon.FLegende.Visible, c.shotsLeft > 0);
        EXPECT_EQ(canon.boulet.loadedCount(), dots);
        EXPECT_EQ(canon.boulet[0].Visible, c.ballShown);
        EXPECT_FALSE(canon.TimeB.Enabled);
    }
}

}  // namespace
}  // namespace pimo
