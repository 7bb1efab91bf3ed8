// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <variant>

#include "fake_ports.h"
#include "range/keys.h"
#include "range/toolbar_click.h"
#include "recorded_shots.h"

namespace pimo {
namespace {

// What the toolbar shows of a button: enabled, pressed.
struct Look {
    bool enabled;
    bool down;

    friend bool operator==(const Look&, const Look&) = default;
};
// On and Off stand for enabled and disabled, Down and Up for pressed or not. The two are
// independent: a disabled button can still be shown pressed.
constexpr Look kOnUp{true, false};
constexpr Look kOnDown{true, true};
constexpr Look kOffUp{false, false};
constexpr Look kOffDown{false, true};

// The order is shared: looks[i] describes kPushButtons[i] in each scene below, so moving a key
// here means moving the same column in the before, open and closed rows.
constexpr std::array<std::string_view, 8> kPushButtons{
    keys::kFeu,  keys::kTrace,   keys::kAnnuler, keys::kEffacer,
    keys::kAxes, keys::kGraphes, keys::kCondini, keys::kQuitter};

struct Toolbar8 {
    std::array<Look, 8> looks;  // in the order of kPushButtons
    bool legendSlotShown;
};

// The scene before the graphs are opened: some recorded shots and the toolbar
// as the events before left it.
struct SceneBefore {
    // Also used as the suffix of the test's name, so it must be unique and made of letters, digits
    // or underscores, as GoogleTest asks of parameter names.
    const char* name;
    bool traceMode;
    bool hasTraces;
    bool legendShown;
    bool axesShown;
    Toolbar8 before;
    Toolbar8 open;
    Toolbar8 closed;
};

// GoogleTest finds this by its name and argument type when it prints a parameter. Without it a
// failure would show the struct as raw bytes.
void PrintTo(const SceneBefore& scene, std::ostream* out)
{
    *out << scene.name;
}

// A loaded scene with two shots on record.
class GraphWindow : public ::testing::Test {
protected:
    GraphWindow()
    {
        program.start();
        testing::recordShots(canon(), {{30, 45}, {50, 30}});
    }

    Canon& canon() { return program.canon(); }
    Button& button(std::string_view key) { return canon().Toolbar1.button(key); }
    // Calls the toolbar's handler directly and not through an event, so these tests see what the
    // handler does and not whether a click would be let through.
    void click(std::string_view key) { Toolbar1_ButtonClick(canon(), button(key)); }

    testing::FakeProgram program;
};

class GraphesKey : public GraphWindow, public ::testing::WithParamInterface<SceneBefore> {
protected:
    // Not GoogleTest's SetUp, which differs by its capital: this one takes the scene and runs only
    // when the test calls it. It writes the flags and the buttons separately, so a scene may hold
    // a mix such as trace mode on with "Trace" up.
    void setUp(const SceneBefore& scene)
    {
        canon().TraceMode = scene.traceMode;
        canon().HasTraces = scene.hasTraces;
        canon().FLegende.Visible = scene.legendShown;
        canon().AxesShown = scene.axesShown;
        for (std::size_t i = 0; i < kPushButtons.size(); ++i) {
            button(kPushButtons[i]).Enabled = scene.before.looks[i].enabled;
            button(kPushButtons[i]).Value = scene.before.looks[i].down ? 1 : 0;
        }
        button(keys::kPlacelegende).Visible = scene.before.legendSlotShown;
    }

    // Compares enabled and pressed together for each listed button, and names the button and the
    // moment, so one run shows all the columns that differ.
    void expectToolbar(const Toolbar8& expected, const char* when)
    {
        for (std::size_t i = 0; i < kPushButtons.size(); ++i) {
            const Button& shown = button(kPushButtons[i]);
            // The outer parentheses are needed: the macro would otherwise split its arguments at
            // the comma inside the braces.
            EXPECT_EQ((Look{shown.Enabled, shown.Value == 1}), expected.looks[i])
                << kPushButtons[i] << " " << when;
        }
        EXPECT_EQ(button(keys::kPlacelegende).Visible, expected.legendSlotShown) << when;
    }
};

// The same key opens and closes the graphs. The toolbar on closing is worked out from the scene
// and not restored from before: in the second scene "Annuler" goes from disabled to enabled.
TEST_P(GraphesKey, RestrictsTheToolbarWhileOpenAndEnablesAllButEffacerWithoutTracesOnClosing)
{
    const SceneBefore& scene = GetParam();
    setUp(scene);

    click(keys::kGraphes);
    ASSERT_TRUE(canon().Graphefond.Visible);
    expectToolbar(scene.open, "open");
    // Goes over the whole toolbar, counted from 1, and so also covers buttons that kPushButtons
    // leaves out. Only the three keys named below may stay enabled.
    for (std::size_t index = 1; index <= canon().Toolbar1.Buttons.size(); ++index) {
        const Button& shown = canon().Toolbar1.button(index);
        const bool stays = shown.Key == keys::kGraphes || shown.Key == keys::kCondini ||
                           shown.Key == keys::kQuitter;
        EXPECT_EQ(shown.Enabled, stays) << "button " << index << " in graph mode";
    }

    click(keys::kGraphes);
    ASSERT_FALSE(canon().Graphefond.Visible);
    expectToolbar(scene.closed, "closed");
}

// Feu, Trace, Annuler, Effacer, Axes, Graphes, Condini, Quitter.
INSTANTIATE_TEST_SUITE_P(
    Scenes, GraphesKey,
    ::testing::Values(
        SceneBefore{"TracedShotsWithTheLegendAndTheAxes",
                    true,
                    true,
                    true,
                    true,
                    {{kOnUp, kOnDown, kOnUp, kOnUp, kOnDown, kOnUp, kOnDown, kOnUp}, true},
                    {{kOffUp, kOffDown, kOffUp, kOffUp, kOffDown, kOnDown, kOnDown, kOnUp}, true},
                    {{kOnUp, kOnDown, kOnUp, kOnUp, kOnDown, kOnUp, kOnDown, kOnUp}, true}},
        // Leaving enables "Annuler" though nothing is left to undo, and leaves
        // "Effacer" disabled with no trace on the scene.
        SceneBefore{"ShotsOnRecordWithoutTracesNothingToUndo",
                    false,
                    false,
                    false,
                    false,
                    {{kOnUp, kOnUp, kOffUp, kOffUp, kOnUp, kOnUp, kOffUp, kOnUp}, false},
                    {{kOffUp, kOffUp, kOffUp, kOffUp, kOffUp, kOnDown, kOnUp, kOnUp}, false},
                    {{kOnUp, kOnUp, kOnUp, kOffUp, kOnUp, kOnUp, kOnUp, kOnUp}, false}},
        // Trace mode puts "Trace" down on leaving; the legend hidden leaves "Condini" up.
        SceneBefore{"TraceModeWithTheLegendHidden",
                    true,
                    true,
                    false,
                    false,
                    {{kOnUp, kOnUp, kOnUp, kOnUp, kOnUp, kOnUp, kOnUp, kOnUp}, false},
                    {{kOffUp, kOffUp, kOffUp, kOffUp, kOffUp, kOnDown, kOnUp, kOnUp}, false},
                    {{kOnUp, kOnDown, kOnUp, kOnUp, kOnUp, kOnUp, kOnUp, kOnUp}, false}}),
    [](const ::testing::TestParamInfo<SceneBefore>& info) { return info.param.name; });

TEST_F(GraphWindow, OpensOverTheSceneWithoutTheParameterPanels)
{
    // Shots put on record directly do not pass through a flight, so the button is enabled by hand
    // before it is used.
    button(keys::kGraphes).Enabled = true;
    click(keys::kGraphes);
    EXPECT_TRUE(canon().Graphefond.Visible);
    EXPECT_FALSE(canon().graph.drawing().empty());
    EXPECT_TRUE(canon().StatusBar1.panel(1).Visible);
    // Panel 1 is checked apart because it stays visible; only 2 to 6 make way for the graphs.
    for (std::size_t index = 2; index <= 6; ++index) {
        EXPECT_FALSE(canon().StatusBar1.panel(index).Visible) << "panel " << index;
    }

    click(keys::kGraphes);
    EXPECT_FALSE(canon().Graphefond.Visible);
    EXPECT_TRUE(canon().graph.drawing().empty()) << "the plot is cleared";
    // Starts at 1 this time: after closing, the first panel must still be there and the other five
    // must be back.
    for (std::size_t index = 1; index <= 6; ++index) {
        EXPECT_TRUE(canon().StatusBar1.panel(index).Visible) << "panel " << index;
    }
}

TEST_F(GraphWindow, LeavesAnOpenDialogOpen)
{
    // Made visible directly, since only its survival matters here: neither opening nor closing the
    // graphs may hide it.
    canon().dialogVo.Visible = true;
    button(keys::kGraphes).Enabled = true;
    click(keys::kGraphes);
    EXPECT_TRUE(canon().dialogVo.Visible);
    click(keys::kGraphes);
    EXPECT_TRUE(canon().dialogVo.Visible);
}

// Shots taken back between two openings are gone from the plot.
TEST_F(GraphWindow, DrawsTheRecordAsItIsAtEachOpening)
{
    // Counts curves by their first segment, which leaves the origin to the right and off the
    // horizontal. A line from (0, 0) to (5, 3) counts; one along an axis, to (100, 0) or (0, 100),
    // does not, nor do a curve's later segments, which start elsewhere.
    const auto curveCount = [this] {
        int curves = 0;
        for (const DrawnLine& line : canon().graph.drawing().lines()) {
            curves += line.x1 == 0 && line.y1 == 0 && line.x2 > 0 && line.y2 != 0 ? 1 : 0;
        }
        return curves;
    };
    button(keys::kGraphes).Enabled = true;
    click(keys::kGraphes);
    EXPECT_EQ(curveCount(), 2);
    click(keys::kGraphes);
    // The count and the vector describe the same record and have to shrink together. This is done
    // with the graphs closed, so the next opening has to draw from the shorter record to show one
    // curve.
    canon().ShotCount = 1;
    canon().shots.pop_back();
    click(keys::kGraphes);
    EXPECT_EQ(curveCount(), 1);
}

}  // namespace
}  // namespace pimo
