// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numeric>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "aiming/angle.h"
#include "conditions/parameter_dialogs.h"
#include "conditions/status_panels.h"
#include "fake_ports.h"
#include "manual_clock.h"
#include "range/field_titles.h"
#include "range/form_load.h"
#include "range/keys.h"
#include "range/toolbar_click.h"

namespace pimo {
namespace {

// Checks the status panels, the five parameter dialogs and the gravity field by clicking and
// sliding on a started program with fake ports, then reading its Canon. The usual path is a panel
// click, which opens the dialog on the current value, a slider move or a preset, then OK, which
// stores the value, or a close, which drops it. ConditionsScene starts the program and wraps these
// steps for the tests built on it. Flights run on a ManualClock, which is synced after the click
// on "Feu" and then advanced. Tables of cases repeat the same steps for different dialogs, fields
// and decimal separators.
struct LocaleCase {
    const char* separator;
    const char* gravity;
};

// The parameter pairs the decimal separator given to the program with the start gravity as it must
// then be written.
class StartPanels : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(StartPanels, ReadTheStartValuesInTheLocalesNumberFormat)
{
    testing::FakeProgram program(800, 600, GetParam().separator);
    program.start();
    const StatusBar& bar = program.canon().StatusBar1;

    const char* expected[] = {"Aide en ligne: F1", "50", "0", GetParam().gravity, "1000", "250"};
    // Panels are numbered from 1 while the array starts at 0, hence the index - 1.
    for (std::size_t index = 1; index <= 6; ++index) {
        EXPECT_EQ(bar.panel(index).Text, expected[index - 1]) << "panel " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, StartPanels,
                         ::testing::Values(LocaleCase{".", "9.81"}, LocaleCase{",", "9,81"}),
                         [](const ::testing::TestParamInfo<LocaleCase>& info) {
                             // Test names can't hold a point or a comma, so the two separators are
                             // spelled out by their index.
                             return info.index == 0 ? std::string("point") : std::string("comma");
                         });

float panelWidths(const StatusBar& bar)
{
    // The 0.0F makes the running sum a float; an integer 0 would cut the fraction off at each
    // step.
    return std::accumulate(bar.Panels.begin(), bar.Panels.end(), 0.0F,
                           [](float sum, const Panel& panel) { return sum + panel.Width; });
}

TEST(StatusPanels, EndFiftyTwipsShortOfTheSceneRightEdge)
{
    // The first element is written as a std::pair so that the list's type can be deduced; the
    // others follow it.
    for (const auto& [width, height] : {std::pair{800, 600}, {1024, 768}, {800, 1024}}) {
        testing::FakeProgram program(width, height);
        program.start();
        Canon& canon = program.canon();
        EXPECT_FLOAT_EQ(panelWidths(canon.StatusBar1), canon.Fond.Left + canon.Fond.Width - 50)
            << width << "x" << height;

        // A text longer than the start value "50" widens panel 2, so the total comes back to the
        // same edge only if FitStatusPanel takes the difference from elsewhere.
        canon.StatusBar1.SetText(2, "123.5");
        FitStatusPanel(canon);
        EXPECT_FLOAT_EQ(panelWidths(canon.StatusBar1), canon.Fond.Left + canon.Fond.Width - 50)
            << "after a longer speed text";
    }
}

TEST(StatusPanels, FitTheirPictureAndText)
{
    testing::FakeProgram program;
    program.start();
    StatusBar& bar = program.canon().StatusBar1;
    // The width for "50", taken before the text grows by one character.
    const float shortText = bar.panel(2).Width;
    bar.SetText(2, "150");
    // SetText alone refits the panel: "150" has one character more than "50", so the width grows
    // by one character width in pixels, times 15 twips per pixel.
    EXPECT_FLOAT_EQ(bar.panel(2).Width - shortText, testing::FakeTextMetrics::kCharWidth * 15);
    // Wider than the picture alone, so there is room left for the text.
    EXPECT_GT(bar.panel(2).Width, pictureSize(bar.panel(2).Picture).width * 15);
    EXPECT_EQ(bar.panel(1).Bevel, Bevel::Inset);
    for (std::size_t index = 2; index <= 6; ++index) {
        EXPECT_EQ(bar.panel(index).Bevel, Bevel::Raised) << "panel " << index;
        EXPECT_FALSE(bar.panel(index).ToolTipText.empty());
    }
}

// A started program whose status panels and dialogs are clicked as a pupil would.
class ConditionsScene : public ::testing::Test {
protected:
    // The program is started before any test body runs. Derived fixtures pass their own separator
    // here, since it has to be known when the program is built.
    explicit ConditionsScene(std::string separator = ".") : program(800, 600, std::move(separator))
    {
        program.start();
    }

    Canon& canon() { return program.canon(); }
    Panel& panel(std::string_view key) { return canon().StatusBar1.panel(key); }
    // The key must belong to a panel that opens a dialog, because the result is dereferenced at
    // once.
    ParameterDialog& dialog(std::string_view key) { return *dialogOpenedBy(canon(), key); }
    void clickPanel(std::string_view key) { StatusBar1_PanelClick(canon(), panel(key)); }
    // Opens the dialog, slides its slider to `value` and presses "OK".
    void choose(std::string_view key, std::int16_t value)
    {
        // The click comes first: opening writes the current value to the slider and would undo a
        // position set earlier.
        clickPanel(key);
        dialog(key).slider.SetValue(value);
        parameterDialogOk(canon(), dialog(key));
    }
    // Returns pointers into canon().dialogs, so comparing them tells which dialogs are shown, not
    // merely that they look alike. They come in the order of that container, whatever was opened
    // last.
    std::vector<const ParameterDialog*> shownDialogs()
    {
        std::vector<const ParameterDialog*> shown;
        for (const ParameterDialog& candidate : canon().dialogs) {
            if (candidate.box.Visible) {
                shown.push_back(&candidate);
            }
        }
        return shown;
    }

    testing::FakeProgram program;
};

// A panel, the value to prepare, and what its dialog must show on opening: the label's text and
// the slider's position. For the mass these are in grams, so 1.05 kg must give "1050" and 1050.
struct PanelClickCase {
    std::string_view key;
    const char* toolTip;
    void (*before)(Canon&);  // brings the value to show
    const char* label;
    std::int16_t slider;
};

// Each panel comes twice, once with its start value and once with a changed one, so a dialog that
// always opened on its defaults would fail.
const PanelClickCase kPanelClicks[] = {
    {keys::kVitini, "Cliquez pour modifier la vitesse initiale", [](Canon&) {}, "50", 50},
    {keys::kVitini, "Cliquez pour modifier la vitesse initiale",
     [](Canon& c) { c.launch.Vo = 200; }, "200", 200},
    {keys::kAngini, "Cliquez pour modifier l'angle initial", [](Canon&) {}, "0", 0},
    {keys::kAngini, "Cliquez pour modifier l'angle initial",
     [](Canon& c) {
         // Index 9 stands for 45 degrees; ApplyAngle carries it over to the rest of the state.
         c.AngleIndex = 9;
         ApplyAngle(c);
     },
     "45", 45},
    {keys::kMasseb, "Cliquez pour modifier la masse du boulet", [](Canon&) {}, "1000", 1000},
    {keys::kMasseb, "Cliquez pour modifier la masse du boulet",
     [](Canon& c) { c.launch.mb = 1.05; }, "1050", 1050},
    {keys::kDt, "Cliquez pour modifier l'intervalle de temps", [](Canon&) {}, "250", 250},
    {keys::kDt, "Cliquez pour modifier l'intervalle de temps", [](Canon& c) { c.launch.dt = 2000; },
     "2000", 2000},
};

class PanelClick : public ConditionsScene,
                   public ::testing::WithParamInterface<std::tuple<PanelClickCase, const char*>> {
protected:
    // The second tuple element is the separator. It goes to the base constructor because the
    // program starts there, before the test can read its parameters.
    PanelClick() : ConditionsScene(std::get<1>(GetParam())) {}
};

TEST_P(PanelClick, PressesThePanelInAndOpensItsDialogWithTheCurrentValue)
{
    const PanelClickCase& c = std::get<0>(GetParam());
    // The state is changed directly, without a dialog's OK, so the click below has to read the
    // value afresh.
    c.before(canon());
    EXPECT_EQ(panel(c.key).ToolTipText, c.toolTip);

    clickPanel(c.key);
    const ParameterDialog& opened = dialog(c.key);
    EXPECT_EQ(panel(c.key).Bevel, Bevel::Inset);
    EXPECT_EQ(opened.value.Caption, c.label);
    // Seven pixels per character and 15 twips per pixel: "1000" must be 4 x 7 x 15 = 420 wide.
    EXPECT_FLOAT_EQ(opened.value.Width, std::string(c.label).size() * 7 * 15.0F)
        << "the label fits its text";
    EXPECT_EQ(opened.slider.Value(), c.slider);
    // The list has exactly one entry, so no other dialog has opened along with it.
    EXPECT_EQ(shownDialogs(), std::vector<const ParameterDialog*>{&opened});
}

// Eight clicks times two separators. The labels are whole numbers, so the separator must leave
// them unchanged.
INSTANTIATE_TEST_SUITE_P(Values, PanelClick,
                         ::testing::Combine(::testing::ValuesIn(kPanelClicks),
                                            ::testing::Values(".", ",")));

TEST_F(ConditionsScene, ASecondClickWritesTheCurrentValueAgain)
{
    clickPanel(keys::kVitini);
    ParameterDialog& speed = dialog(keys::kVitini);
    // The slider moves the label to 120 but nothing is stored, which is why the second click goes
    // back to 50.
    speed.slider.SetValue(120);
    ASSERT_EQ(speed.value.Caption, "120");

    clickPanel(keys::kVitini);
    EXPECT_EQ(speed.value.Caption, "50");
    EXPECT_EQ(speed.slider.Value(), 50);
    EXPECT_TRUE(speed.box.Visible);
    EXPECT_EQ(canon().launch.Vo, 50);
}

TEST_F(ConditionsScene, PanelOneOpensTheHelpAndClosesItAgain)
{
    StatusBar1_PanelClick(canon(), canon().StatusBar1.panel(1));
    EXPECT_TRUE(canon().helpShown);
    EXPECT_TRUE(shownDialogs().empty());
    for (std::size_t index = 1; index <= 6; ++index) {
        // The help's panel is pressed in while the help is open, and the click leaves the other
        // five raised.
        EXPECT_EQ(canon().StatusBar1.panel(index).Bevel, index == 1 ? Bevel::Inset : Bevel::Raised)
            << "panel " << index;
    }

    StatusBar1_PanelClick(canon(), canon().StatusBar1.panel(1));
    EXPECT_FALSE(canon().helpShown) << "a second click closes it";
}

TEST_F(ConditionsScene, DialogsOpenAtOnceOverlapWithTheLastOpenedInFront)
{
    clickPanel(keys::kVitini);
    clickPanel(keys::kDt);
    ParameterDialog& speed = dialog(keys::kVitini);
    ParameterDialog& step = dialog(keys::kDt);
    EXPECT_EQ(shownDialogs().size(), 2);
    // The dialog with the higher ZOrder stands in front. As both share the same corner, that order
    // alone decides which one is seen.
    EXPECT_GT(step.ZOrder, speed.ZOrder);
    EXPECT_EQ(speed.box.Left, step.box.Left);
    EXPECT_EQ(speed.box.Top, step.box.Top);

    clickPanel(keys::kVitini);
    EXPECT_GT(speed.ZOrder, step.ZOrder) << "clicked again, it comes forward";

    // Closing one dialog raises its own panel and leaves the other dialog open with its panel
    // pressed in.
    closeParameterDialog(canon(), step);
    EXPECT_EQ(shownDialogs(), std::vector<const ParameterDialog*>{&speed});
    EXPECT_EQ(panel(keys::kDt).Bevel, Bevel::Raised);
    EXPECT_EQ(panel(keys::kVitini).Bevel, Bevel::Inset);
}

TEST_F(ConditionsScene, SpeedOkStoresTheSpeedAndRedrawsTheVectorWhenTheAxesAreShown)
{
    // The axes are hidden at start; they have to be shown for OK to redraw the speed vector.
    Toolbar1_ButtonClick(canon(), canon().Toolbar1.button(keys::kAxes));
    // Position 6 is 30 degrees, where both speed components differ from zero and from each other,
    // so a mix-up of the two would show.
    canon().AngleIndex = 6;
    ApplyAngle(canon());
    canon().Vio.X2 = 0;  // a vector that only a redraw puts right
    // Measured while the speed panel still reads "50", for the comparison after "125".
    const float panelOne = canon().StatusBar1.panel(1).Width;

    clickPanel(keys::kVitini);
    // OK is pressed without moving the slider: the vector must be redrawn even when the speed
    // stays at 50.
    parameterDialogOk(canon(), dialog(keys::kVitini));
    EXPECT_EQ(canon().launch.Vo, 50);
    EXPECT_EQ(panel(keys::kVitini).Text, "50");
    // The vector starts at the muzzle and is drawn at one scene unit per m/s, so its tip is the
    // muzzle's x plus Vox, here about 43.3 further right.
    EXPECT_NEAR(canon().Vio.X2, canon().MuzzleX[6] + canon().Vox, 1e-3);

    choose(keys::kVitini, 125);
    EXPECT_EQ(canon().launch.Vo, 125);
    EXPECT_DOUBLE_EQ(canon().Vox, std::cos(canon().launch.alpha) * 125);
    EXPECT_DOUBLE_EQ(canon().Voz, std::sin(canon().launch.alpha) * 125);
    EXPECT_EQ(panel(keys::kVitini).Text, "125");
    // "125" is one character longer than "50", so the speed panel takes 7 x 15 = 105 twips, and
    // panel 1 gives them up to keep the total width.
    EXPECT_FLOAT_EQ(canon().StatusBar1.panel(1).Width, panelOne - 7 * 15) << "refitted";
    EXPECT_NEAR(canon().Vio.X2, canon().MuzzleX[6] + canon().Vox, 1e-3);
    EXPECT_NEAR(canon().Vio.Y2, canon().MuzzleZ[6] + canon().Voz, 1e-3);
    EXPECT_FALSE(dialog(keys::kVitini).box.Visible);
    EXPECT_EQ(panel(keys::kVitini).Bevel, Bevel::Raised);
}

TEST_F(ConditionsScene, SpeedOkLeavesTheVectorAloneWhenTheAxesAreHidden)
{
    choose(keys::kVitini, 80);
    EXPECT_EQ(canon().launch.Vo, 80);
    EXPECT_FALSE(canon().Vio.Visible);
}

// A slider position in degrees, the cannon position it must lead to, and the angle the panel then
// shows.
struct AngleCase {
    std::int16_t slider;
    std::int16_t position;
    const char* panel;
};

TEST_F(ConditionsScene, AngleOkTurnsTheCannonToTheMultipleOfFiveBelow)
{
    // 47 and 4 fall between two positions and go down, to 45 and 0. 90 is the last position, and
    // 55 checks that an exact multiple isn't pushed one step lower.
    for (const AngleCase c : {AngleCase{47, 9, "45"}, AngleCase{4, 0, "0"}, AngleCase{90, 18, "90"},
                              AngleCase{55, 11, "55"}}) {
        choose(keys::kAngini, c.slider);
        EXPECT_EQ(canon().AngleIndex, c.position) << c.slider;
        // The expected value has to use the same short 3.14159 as the program. EXPECT_DOUBLE_EQ
        // allows only a few units in the last place, so a more exact pi would fail.
        EXPECT_DOUBLE_EQ(canon().launch.alpha, c.position * 5 * 3.14159 / 180) << c.slider;
        // The cannon's pictures are numbered from 1 and its positions from 0.
        EXPECT_EQ(canon().ICanon.Picture.index, c.position + 1) << c.slider;
        EXPECT_EQ(panel(keys::kAngini).Text, c.panel) << c.slider;
        // Turning the cannon also recomputes the horizontal speed, with the start speed of 50.
        EXPECT_DOUBLE_EQ(canon().Vox, std::cos(canon().launch.alpha) * 50) << c.slider;
        EXPECT_EQ(panel(keys::kAngini).Bevel, Bevel::Raised);
    }
}

TEST_F(ConditionsScene, MassOkStoresKilogramsAndShowsGrams)
{
    // The slider and the panel work in grams while the state keeps kilograms. 500 and 5000 are the
    // slider's two ends, and 1050 gives a fraction that has no exact binary form.
    for (const auto& [grams, kilograms, text] :
         {std::tuple{500, 0.5, "500"}, {5000, 5.0, "5000"}, {1050, 1.05, "1050"}}) {
        choose(keys::kMasseb, static_cast<std::int16_t>(grams));
        EXPECT_DOUBLE_EQ(canon().launch.mb, kilograms);
        EXPECT_EQ(panel(keys::kMasseb).Text, text);
        EXPECT_FALSE(dialog(keys::kMasseb).box.Visible);
        EXPECT_EQ(panel(keys::kMasseb).Bevel, Bevel::Raised);
    }
}

TEST_F(ConditionsScene, TimeStepOkChangesTheSimulatedStepButNotTheTickPeriod)
{
    // The fixture has already started the program, so the clock is made from the running app.
    testing::ManualClock clock(program.app);
    choose(keys::kDt, 2000);
    EXPECT_EQ(canon().launch.dt, 2000.0F);
    EXPECT_EQ(panel(keys::kDt).Text, "2000");
    // The timer keeps its 250 ms, so a longer simulated step makes the flight run faster on
    // screen, not tick more slowly.
    EXPECT_EQ(canon().TimeB.Interval, 250);

    Toolbar1_ButtonClick(canon(), canon().Toolbar1.button(keys::kFeu));
    clock.sync();
    clock.advance(250);
    EXPECT_EQ(canon().FlightTime, 2000.0F);
    clock.advance(250);
    EXPECT_EQ(canon().FlightTime, 4000.0F) << "two simulated seconds every 250 ms";
}

TEST_F(ConditionsScene, PanelsAnswerDuringAFlightAndTheNextTickFliesTheNewSpeed)
{
    testing::ManualClock clock(program.app);
    Toolbar1_ButtonClick(canon(), canon().Toolbar1.button(keys::kFeu));
    clock.sync();
    // Two ticks pass, the first of them at t = 0, so the ball is now at t = 0.25 s, 50 x 0.25 =
    // 12.5 m from the muzzle.
    clock.advance(500);
    const float left = canon().boulet[0].Left;

    // The position is computed from the muzzle and the elapsed time, not added up tick by tick.
    // The next tick therefore puts the ball where a shot fired at 100 m/s would be, 50 m out, a
    // jump of 37.5 m.
    choose(keys::kVitini, 100);
    EXPECT_TRUE(canon().TimeB.Enabled);
    clock.advance(250);
    // At t = 0.5 s the ball stands 100 x 0.5 m from the muzzle instead of 50 x 0.5 m.
    EXPECT_FLOAT_EQ(canon().boulet[0].Left - left, 100 * 0.5F - 50 * 0.25F);
}

// What one dialog must show when its slider is dragged, released or clicked. slid is the raw
// slider position and slidLabel its text, which differ for gravity: position 500 reads "5".
struct DialogCase {
    std::string_view key;
    std::int16_t slid;
    const char* slidLabel;
    // True if the label changes while the thumb is still held, false if it waits for the release.
    bool labelFollowsThumb;
    // The label after one arrow click to the right from the opening value,
    // then one trough click to the left.
    const char* afterArrow;
    const char* afterTrough;
};

// Both clicks count from the start value, the second from where the first ended. Gravity opens at
// 981, goes to 982 and then down by 10 to 972. The angle goes from 0 to 5 and then stops at 0, the
// slider's lowest position.
const DialogCase kDialogs[] = {
    {keys::kVitini, 150, "150", true, "55", "45"},
    {keys::kAngini, 60, "60", true, "5", "0"},
    {keys::kMasseb, 3000, "3000", false, "1050", "950"},
    {keys::kDt, 1500, "1500", false, "300", "250"},
    {keys::kPesanteur, 500, "5", true, "9.82", "9.72"},
};

// A copy of what an OK can change: the launch values, the title and the panel texts. Sliders,
// labels, bevels and visibility are left out, so two snapshots may be equal while a dialog is open
// or has been slid.
struct SceneValues {
    double Vo;
    std::int16_t AngleIndex;
    double mb;
    float dt;
    float g;
    std::string title;
    std::vector<std::string> panels;

    explicit SceneValues(const Canon& canon)
        : Vo(canon.launch.Vo),
          AngleIndex(canon.AngleIndex),
          mb(canon.launch.mb),
          dt(canon.launch.dt),
          g(canon.launch.g),
          title(canon.Titre.Caption)
    {
        for (const Panel& panel : canon.StatusBar1.Panels) {
            panels.push_back(panel.Text);
        }
    }
    // Compares member by member and exactly, floats included, which suits a check that nothing was
    // written.
    bool operator==(const SceneValues&) const = default;
};

class EachDialog : public ConditionsScene, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(EachDialog, ClosesWithoutApplyingAfterSliding)
{
    const DialogCase& c = GetParam();
    // Taken before the dialog opens, so a change made by the opening itself would be caught too.
    const SceneValues before(canon());
    clickPanel(c.key);
    dialog(c.key).slider.SetValue(c.slid);
    closeParameterDialog(canon(), dialog(c.key));
    EXPECT_TRUE(SceneValues(canon()) == before);
    EXPECT_FALSE(dialog(c.key).box.Visible);
    EXPECT_EQ(panel(c.key).Bevel, Bevel::Raised);
    // Closing doesn't reset the label; the old text stays on the hidden dialog until the next
    // opening writes the current value over it.
    EXPECT_EQ(dialog(c.key).value.Caption, c.slidLabel) << "left as slid";

    clickPanel(c.key);
    EXPECT_NE(dialog(c.key).value.Caption, c.slidLabel) << "reopened on the current value";
}

TEST_P(EachDialog, LabelFollowsADraggedThumbOnlyForSpeedAndAngle)
{
    const DialogCase& c = GetParam();
    clickPanel(c.key);
    ParameterDialog& opened = dialog(c.key);
    // The opening label, which the mass and time step dialogs must keep for as long as the thumb
    // is held.
    const std::string before = opened.value.Caption;

    // DragThumb leaves the thumb held, unlike SetValue, which stands for a finished move. Speed,
    // angle and gravity follow at once; mass and time step follow on release.
    opened.slider.DragThumb(c.slid);
    EXPECT_EQ(opened.value.Caption, c.labelFollowsThumb ? c.slidLabel : before);
    opened.slider.ReleaseThumb();
    EXPECT_EQ(opened.value.Caption, c.slidLabel) << "caught up on release";
}

TEST_P(EachDialog, ArrowAndTroughClicksShowTheValueAtOnce)
{
    const DialogCase& c = GetParam();
    clickPanel(c.key);
    ScrollBar& slider = dialog(c.key).slider;
    // An arrow click is a move by SmallChange. The sum is an int, so it is cast back to the
    // slider's 16-bit type.
    slider.SetValue(static_cast<std::int16_t>(slider.Value() + slider.SmallChange));
    EXPECT_EQ(dialog(c.key).value.Caption, c.afterArrow);
    // A trough click is a move by LargeChange, counted from the position the arrow click left.
    slider.SetValue(static_cast<std::int16_t>(slider.Value() - slider.LargeChange));
    EXPECT_EQ(dialog(c.key).value.Caption, c.afterTrough);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EachDialog, ::testing::ValuesIn(kDialogs),
                         [](const ::testing::TestParamInfo<DialogCase>& info) {
                             // The panel keys serve as test names, so a key in this table may hold
                             // only letters, digits and underscores.
                             return std::string(info.param.key);
                         });

TEST_F(ConditionsScene, GraphModeHidesTheParameterPanelsAndKeepsTheirState)
{
    // A dialog is opened first, to show that hiding the panels neither closes it nor loses its
    // panel's pressed state.
    clickPanel(keys::kMasseb);
    const SceneValues before(canon());
    HideParamPanels(canon());
    // Panel 1 leads to the help, not to a parameter, and stays visible.
    EXPECT_TRUE(canon().StatusBar1.panel(1).Visible);
    for (std::size_t index = 2; index <= 6; ++index) {
        EXPECT_FALSE(canon().StatusBar1.panel(index).Visible) << "panel " << index;
    }
    EXPECT_TRUE(dialog(keys::kMasseb).box.Visible) << "an open dialog stays open";

    ShowParamPanels(canon());
    for (std::size_t index = 1; index <= 6; ++index) {
        EXPECT_TRUE(canon().StatusBar1.panel(index).Visible) << "panel " << index;
    }
    EXPECT_TRUE(SceneValues(canon()) == before);
    // The panel comes back pressed in because its dialog has been open all along.
    EXPECT_EQ(panel(keys::kMasseb).Bevel, Bevel::Inset);
}

constexpr const char* kEarthTitle = "Mouvement dans le champ de pesanteur de la terre";
constexpr const char* kMoonTitle = "Mouvement dans le champ de pesanteur de la lune";
// The title for a field that equals none of the four presets.
constexpr const char* kAnyTitle = "Mouvement dans un champ de pesanteur";

// A field chosen by preset or by slider, and the label, value and title it must lead to. A preset
// takes precedence over slid; with neither, the dialog stays at the 9.81 it opened on.
struct GravityCase {
    const char* name;
    const char* separator;
    const char* preset;  // the button pressed after opening, or none
    std::int16_t slid;   // else the slider moved there, or left where it opened at 0
    const char* label;
    float g;
    const char* title;
};

// GoogleTest finds this overload through the type's namespace and prints the case's name instead
// of its raw bytes.
void PrintTo(const GravityCase& c, std::ostream* out)
{
    *out << c.name;
}

// Besides the presets, the cases take both ends of the slider, 982, one step from the earth's 981
// and already without a body's name, and 1010, whose label drops the last zero: "10,1", not
// "10,10".
const GravityCase kGravityCases[] = {
    {"Opened", ".", nullptr, 0, "9.81", 9.81F, kEarthTitle},
    {"OpenedWithAComma", ",", nullptr, 0, "9,81", 9.81F, kEarthTitle},
    {"Earth", ".", "Terre", 0, "9.81", 9.81F, kEarthTitle},
    {"Moon", ".", "Lune", 0, "1.62", 1.62F, kMoonTitle},
    {"MoonWithAComma", ",", "Lune", 0, "1,62", 1.62F, kMoonTitle},
    {"Mars", ".", "Mars", 0, "3.71", 3.71F, "Mouvement dans le champ de pesanteur de Mars"},
    {"Jupiter", ",", "Jupiter", 0, "24,79", 24.79F,
     "Mouvement dans le champ de pesanteur de Jupiter"},
    {"Least", ".", nullptr, 100, "1", 1.0F, kAnyTitle},
    {"Most", ",", nullptr, 2500, "25", 25.0F, kAnyTitle},
    {"NextToTheEarth", ".", nullptr, 982, "9.82", 9.82F, kAnyTitle},
    {"TenthsOnly", ",", nullptr, 1010, "10,1", 10.1F, kAnyTitle},
};

class GravityDialog : public ConditionsScene, public ::testing::WithParamInterface<GravityCase> {
protected:
    GravityDialog() : ConditionsScene(GetParam().separator) {}

    // The gravity dialog is the fifth in the list; the test below first makes sure that its box is
    // canon().dialogg.
    ParameterDialog& gravity() { return canon().dialogs.at(4); }
    // Opens the dialog and presses the case's preset, or slides the slider.
    void openAndChoose()
    {
        const GravityCase& c = GetParam();
        clickPanel(keys::kPesanteur);
        if (c.preset != nullptr) {
            const auto& buttons = gravity().presets;
            // The button is found by its caption, and its place in the list is then what
            // parameterDialogPreset takes.
            const auto found = std::find_if(
                buttons.begin(), buttons.end(),
                [&c](const CommandButton& button) { return button.Caption == c.preset; });
            // A fatal assertion needs a function that returns void, and it leaves this helper, not
            // the test that called it.
            ASSERT_NE(found, buttons.end()) << c.preset;
            parameterDialogPreset(canon(), gravity(),
                                  static_cast<std::size_t>(found - buttons.begin()));
        } else if (c.slid != 0) {
            gravity().slider.SetValue(c.slid);
        }
    }
};

TEST_P(GravityDialog, OpensOnTheFieldAndOkAppliesTheChosenOneWhereCancelDoesNot)
{
    const GravityCase& c = GetParam();
    // The same object, not a copy, so the dialog may be checked through either name.
    ASSERT_EQ(&gravity().box, &canon().dialogg);
    const SceneValues before(canon());

    clickPanel(keys::kPesanteur);
    EXPECT_EQ(panel(keys::kPesanteur).Bevel, Bevel::Inset);
    EXPECT_EQ(shownDialogs(), std::vector<const ParameterDialog*>{&gravity()});
    EXPECT_EQ(canon().Valg.Caption, std::string(c.separator) == "," ? "9,81" : "9.81");
    // The slider holds hundredths of the field: 9.81 is position 981.
    EXPECT_EQ(canon().HScrollg.Value(), 981);

    // The dialog is already open here; the second click writes the current field again before the
    // choice is made.
    openAndChoose();
    EXPECT_EQ(canon().Valg.Caption, c.label);
    closeParameterDialog(canon(), gravity());
    EXPECT_TRUE(SceneValues(canon()) == before) << "cancelled";
    EXPECT_FALSE(canon().dialogg.Visible);
    EXPECT_EQ(panel(keys::kPesanteur).Bevel, Bevel::Raised);

    // The choice was dropped by the close, so it has to be made a second time before OK.
    openAndChoose();
    parameterDialogOk(canon(), gravity());
    // An exact comparison: the stored float must be the one nearest to the decimal value, or the
    // title's comparison with the presets could miss.
    EXPECT_EQ(canon().launch.g, c.g);
    EXPECT_EQ(panel(keys::kPesanteur).Text, c.label);
    EXPECT_FLOAT_EQ(panelWidths(canon().StatusBar1), canon().Fond.Left + canon().Fond.Width - 50)
        << "refitted";
    EXPECT_EQ(panel(keys::kPesanteur).ToolTipText,
              "Cliquez pour modifier la valeur du champ de pesanteur");
    EXPECT_FALSE(canon().dialogg.Visible);
    EXPECT_EQ(panel(keys::kPesanteur).Bevel, Bevel::Raised);

    const Label& title = canon().Titre;
    EXPECT_EQ(title.Caption, c.title);
    EXPECT_FLOAT_EQ(title.Width, std::string_view(c.title).size() * 7 * 15.0F) << "sized to it";
    // The title's middle must lie over the scene's middle, so a title of another length needs a
    // new Left as well as a new Width.
    EXPECT_FLOAT_EQ(title.Left + title.Width / 2, canon().Fond.Left + canon().Fond.Width / 2);
    EXPECT_EQ(title.Top, canon().Fond.Top - 700);

    clickPanel(keys::kPesanteur);
    EXPECT_EQ(canon().Valg.Caption, c.label) << "reopened on the new field";
}

INSTANTIATE_TEST_SUITE_P(Fields, GravityDialog, ::testing::ValuesIn(kGravityCases),
                         [](const ::testing::TestParamInfo<GravityCase>& info) {
                             return std::string(info.param.name);
                         });

// Hundredths are no binary fractions: every position must still come back
// from the label, from g in single precision and from the panel as itself.
TEST_F(ConditionsScene, EveryGravityPositionShowsAtMostTwoDecimalsAndComesBackAsItself)
{
    ParameterDialog& gravity = canon().dialogs.at(4);
    for (std::int16_t position = 100; position <= 2500; ++position) {
        // Each turn opens the dialog twice: once to choose the position and once to see what comes
        // back from the stored value.
        clickPanel(keys::kPesanteur);
        gravity.slider.SetValue(position);
        const std::string label = canon().Valg.Caption;
        const std::size_t point = label.find('.');
        // Whole values such as position 100 are written "1", without a point, and have no decimals
        // to check.
        if (point != std::string::npos) {
            ASSERT_LE(label.size() - point - 1, 2U) << label;
            // A last zero must be dropped, as in "10.1" for position 1010.
            ASSERT_NE(label.back(), '0') << label;
        }
        ASSERT_EQ(label.find_first_not_of("0123456789."), std::string::npos) << label;
        parameterDialogOk(canon(), gravity);
        // Dividing in double and then narrowing gives the float nearest to the decimal value, the
        // one the OK has to store.
        ASSERT_EQ(canon().launch.g, static_cast<float>(position / 100.0)) << label;
        ASSERT_EQ(panel(keys::kPesanteur).Text, label);

        clickPanel(keys::kPesanteur);
        // The way back has to round, not truncate: 2.3 in single precision is about 2.29999995,
        // and a hundred times that, cut to an integer, would give 229 instead of 230.
        ASSERT_EQ(gravity.slider.Value(), position) << label;
        ASSERT_EQ(canon().Valg.Caption, label);
        closeParameterDialog(canon(), gravity);
    }
}

// The comparisons are strict, so rectangles that merely share an edge don't overlap: one ending at
// 100 and another starting at 100 are apart.
bool overlap(float left, float top, float width, float height, const CommandButton& button)
{
    return left < button.Left + button.Width && button.Left < left + width &&
           top < button.Top + button.Height && button.Top < top + height;
}

// The presets stand under the slider, so clear of everything above it: the
// prompt, the icon, the caption and the value at its widest.
TEST_F(ConditionsScene, GravityPresetsStandInARowUnderTheSliderInsideTheDialog)
{
    const ParameterDialog& gravity = canon().dialogs.at(4);
    // Fatal, because front() and back() below need a list that isn't empty.
    ASSERT_EQ(gravity.presets.size(), 4U);
    const PictureBox& box = gravity.box;
    EXPECT_EQ(box.Width, 5445);
    // 15 twips per pixel turn the picture's height into the box's unit.
    EXPECT_EQ(box.Height, static_cast<float>(pictureSize(box.Picture).height) * 15)
        << "sized to its picture";
    // Position 2479 reads "24.79", five characters, the most that two decimals and a limit of 25
    // allow. The dialog is reopened so that its value label has that width.
    choose(keys::kPesanteur, 2479);
    clickPanel(keys::kPesanteur);
    const Label& value = gravity.value;
    const ScrollBar& slider = gravity.slider;
    EXPECT_LT(value.Top + value.Height, slider.Top);
    for (std::size_t i = 0; i < gravity.presets.size(); ++i) {
        const CommandButton& preset = gravity.presets[i];
        EXPECT_GE(preset.Top, slider.Top + slider.Height) << preset.Caption;
        // The buttons' coordinates count from the dialog's own corner, so 0 and the box's size are
        // the bounds.
        EXPECT_GE(preset.Left, 0) << preset.Caption;
        EXPECT_LE(preset.Left + preset.Width, box.Width) << preset.Caption;
        EXPECT_LE(preset.Top + preset.Height, box.Height) << preset.Caption;
        for (const CommandButton* other : {&gravity.ok, &gravity.cancel}) {
            EXPECT_FALSE(overlap(other->Left, other->Top, other->Width, other->Height, preset))
                << preset.Caption << " and " << other->Caption;
        }
        // Each preset is compared with its left neighbour, so the first one has none to check.
        if (i > 0) {
            const CommandButton& left = gravity.presets[i - 1];
            EXPECT_FALSE(overlap(left.Left, left.Top, left.Width, left.Height, preset))
                << left.Caption << " and " << preset.Caption;
        }
    }
    // The row starts at the slider's left end and finishes at its right end.
    EXPECT_EQ(gravity.presets.front().Left, slider.Left);
    EXPECT_EQ(gravity.presets.back().Left + gravity.presets.back().Width,
              slider.Left + slider.Width);
}

// A dialog, named by its panel's key, and the texts expected at the two ends of its slider.
struct LimitsCase {
    std::string_view panelKey;
    const char* least;
    const char* greatest;
};

// The slider's two ends, written as its label writes its value, under them
// and above whatever stands lower in the dialog, in both locales.
TEST(DialogLimits, StandUnderTheSlidersEndsInTheLabelsUnitAndFormat)
{
    // Mass is in grams and gravity in whole units, not in slider hundredths: positions 100 and
    // 2500 read "1" and "25". No limit has decimals, so both separators give the same texts.
    constexpr LimitsCase kLimits[] = {
        {keys::kVitini, "30", "200"}, {keys::kAngini, "0", "90"},    {keys::kMasseb, "500", "5000"},
        {keys::kDt, "100", "2000"},   {keys::kPesanteur, "1", "25"},
    };
    for (const char* separator : {".", ","}) {
        testing::FakeProgram program(800, 600, separator);
        program.start();
        for (const LimitsCase& c : kLimits) {
            const ParameterDialog& dialog = *dialogOpenedBy(program.canon(), c.panelKey);
            const ScrollBar& slider = dialog.slider;
            const Label& least = dialog.minimum;
            const Label& greatest = dialog.maximum;
            EXPECT_EQ(least.Caption, c.least) << c.panelKey << separator;
            EXPECT_EQ(greatest.Caption, c.greatest) << c.panelKey << separator;
            EXPECT_EQ(least.Left, slider.Left) << c.panelKey;
            // The greatest value is aligned by its right edge, so its Left depends on the width of
            // its text.
            EXPECT_EQ(greatest.Left + greatest.Width, slider.Left + slider.Width) << c.panelKey;
            EXPECT_FLOAT_EQ(least.Width, testing::FakeTextMetrics::kCharWidth * 15 *
                                             static_cast<float>(std::string_view(c.least).size()))
                << "sized to its text";
            for (const Label* limit : {&least, &greatest}) {
                EXPECT_TRUE(limit->Visible) << c.panelKey;
                EXPECT_GT(limit->Top, slider.Top + slider.Height) << c.panelKey;
                EXPECT_LE(limit->Top + limit->Height, dialog.box.Height) << c.panelKey;
                // Runs once per preset and not at all for a dialog without any.
                for (const CommandButton& preset : dialog.presets) {
                    EXPECT_LE(limit->Top + limit->Height, preset.Top) << preset.Caption;
                }
            }
        }
    }
}

// What is kept of a flight: positions of the ball's shape, so its corner and not its point, and
// the number of ticks. The vertical coordinate grows upwards.
struct Flight {
    float highest = 0;
    float lastLeft = 0;
    float lastTop = 0;
    int ticks = 0;
};

// Fires an untraced shot at 30 m/s and 45 degrees in the field `g`, chosen in
// its dialog, and runs it to its end.
Flight flyInField(std::int16_t hundredths)
{
    testing::FakeProgram program;
    program.start();
    Canon& canon = program.canon();
    testing::ManualClock clock(program.app);
    // The dialog is opened before the slider moves, since opening resets the slider to the current
    // field.
    StatusBar1_PanelClick(canon, canon.StatusBar1.panel(keys::kPesanteur));
    canon.HScrollg.SetValue(hundredths);
    parameterDialogOk(canon, canon.dialogs.at(4));
    canon.AngleIndex = 9;
    ApplyAngle(canon);
    // The speed goes straight into launch, without the speed dialog; the shot must take it from
    // there.
    canon.launch.Vo = 30;
    Toolbar1_ButtonClick(canon, canon.Toolbar1.button(keys::kFeu));
    clock.sync();
    Flight flight;
    // The tick limit ends the loop if the flight never stops; the longest flight expected here
    // takes 117 ticks.
    while (canon.TimeB.Enabled && flight.ticks < 1000) {
        clock.advance(250);
        ++flight.ticks;
        // The height is read at ticks only, so the true apex may lie slightly above the value
        // kept.
        flight.highest = std::max(flight.highest, canon.boulet[0].Top);
    }
    flight.lastLeft = canon.boulet[0].Left;
    flight.lastTop = canon.boulet[0].Top;
    return flight;
}

// The ball's corner stands 3 units above its point: the flight ends at the
// first tick after the point has fallen 3 units below the bottom edge.
TEST(GravityField, AShotUnderTheMoonFliesItsOwnParabolaHigherAndFarther)
{
    // At 45 degrees both components are 30 x 0.7071, about 21.21. The short pi is the one the
    // program's angles are built on.
    const double vox = std::cos(9 * 5 * 3.14159 / 180) * 30;
    const double voz = std::sin(9 * 5 * 3.14159 / 180) * 30;
    const double muzzleX = 44;
    const double muzzleZ = 57;
    const auto lastTickIn = [&](double g) {
        // The later root of muzzleZ + 3 + voz t - g t² / 2 = 0, the moment the corner reaches the
        // bottom edge. On the moon it is (21.21 + sqrt(450 + 194.4)) / 1.62, about 28.76 s;
        // divided by 0.25 that is 115.06, so 116 steps, and 117 ticks with the one at t = 0.
        const double end = (voz + std::sqrt(voz * voz + 2 * g * (muzzleZ + 3))) / g;
        return static_cast<int>(std::ceil(end / 0.25)) + 1;  // the first tick is at t = 0
    };

    // The float is widened, not written as a double, so the formula uses the same rounded field as
    // the program.
    const double g = 1.62F;
    const Flight moon = flyInField(162);
    EXPECT_EQ(moon.ticks, lastTickIn(g));
    EXPECT_EQ(moon.ticks, 117) << "29 s in the air";
    // One step fewer than the ticks: 116 x 0.25 = 29 s.
    const double t = (moon.ticks - 1) * 0.25;
    EXPECT_NEAR(moon.lastLeft, muzzleX + vox * t - 3, 1e-3);
    EXPECT_NEAR(moon.lastTop, muzzleZ + 3 + voz * t - g * t * t / 2, 1e-3);
    EXPECT_LT(moon.lastTop, 0);
    // 60 + 450 / 3.24 is about 198.9. The tolerance covers an apex that falls between two ticks.
    EXPECT_NEAR(moon.highest, muzzleZ + 3 + voz * voz / (2 * g), 0.2) << "the apex, 139 m up";
    // The same root for the ball's point, without the 3 units of the corner: about 28.65 s, or
    // 607.7 units beyond the muzzle's 44.
    const double landing = muzzleX + vox * (voz + std::sqrt(voz * voz + 2 * g * muzzleZ)) / g;
    EXPECT_NEAR(landing, 651.7, 0.1) << "lands on the scene, short of the target";

    const Flight earth = flyInField(981);
    EXPECT_EQ(earth.ticks, lastTickIn(9.81F));
    // On the earth the corner rises to about 60 + 450 / 19.62 = 82.9, some 116 below the moon's
    // apex.
    EXPECT_GT(moon.highest, earth.highest + 100);
    // The earth's shot ends after 6.5 s near 179, the moon's near 656, so they are about 477
    // apart.
    EXPECT_GT(moon.lastLeft, earth.lastLeft + 450);
}

TEST(GravityField, TitleNamesTheBodyOfEachPresetAndNoOtherField)
{
    // The field must equal a preset to get its name: 9.8 is close to the earth's value but gets
    // the general title. The last entry narrows a double 9.81, which gives the same float as
    // 9.81F.
    const std::pair<float, const char*> cases[] = {
        {9.81F, kEarthTitle},
        {1.62F, kMoonTitle},
        {3.71F, "Mouvement dans le champ de pesanteur de Mars"},
        {24.79F, "Mouvement dans le champ de pesanteur de Jupiter"},
        {9.8F, kAnyTitle},
        {1.0F, kAnyTitle},
        {25.0F, kAnyTitle},
        {static_cast<float>(9.81), kEarthTitle},
    };
    for (const auto& [g, title] : cases) {
        EXPECT_EQ(fieldTitle(g), title) << g;
    }
}

}  // namespace
}  // namespace pimo
