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
#include "range/form_load.h"
#include "range/keys.h"
#include "range/toolbar_click.h"

namespace pimo {
namespace {

struct LocaleCase {
    const char* separator;
    const char* gravity;
};

class StartPanels : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(StartPanels, ReadTheStartValuesInTheLocalesNumberFormat)
{
    testing::FakeProgram program(800, 600, GetParam().separator);
    program.start();
    const StatusBar& bar = program.canon().StatusBar1;

    const char* expected[] = {"Aide en ligne: F1", "50", "0", GetParam().gravity, "1000", "250"};
    for (std::size_t index = 1; index <= 6; ++index) {
        EXPECT_EQ(bar.panel(index).Text, expected[index - 1]) << "panel " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, StartPanels,
                         ::testing::Values(LocaleCase{".", "9.81"}, LocaleCase{",", "9,81"}),
                         [](const ::testing::TestParamInfo<LocaleCase>& info) {
                             return info.index == 0 ? std::string("point") : std::string("comma");
                         });

float panelWidths(const StatusBar& bar)
{
    return std::accumulate(bar.Panels.begin(), bar.Panels.end(), 0.0F,
                           [](float sum, const Panel& panel) { return sum + panel.Width; });
}

TEST(StatusPanels, EndFiftyTwipsShortOfTheSceneRightEdge)
{
    for (const auto& [width, height] : {std::pair{800, 600}, {1024, 768}, {800, 1024}}) {
        testing::FakeProgram program(width, height);
        program.start();
        Canon& canon = program.canon();
        EXPECT_FLOAT_EQ(panelWidths(canon.StatusBar1), canon.Fond.Left + canon.Fond.Width - 50)
            << width << "x" << height;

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
    const float shortText = bar.panel(2).Width;
    bar.SetText(2, "150");
    EXPECT_FLOAT_EQ(bar.panel(2).Width - shortText, testing::FakeTextMetrics::kCharWidth * 15);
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
    explicit ConditionsScene(std::string separator = ".") : program(800, 600, std::move(separator))
    {
        program.start();
    }

    Canon& canon() { return program.canon(); }
    Panel& panel(std::string_view key) { return canon().StatusBar1.panel(key); }
    ParameterDialog& dialog(std::string_view key) { return *dialogOpenedBy(canon(), key); }
    void clickPanel(std::string_view key) { StatusBar1_PanelClick(canon(), panel(key)); }
    // Opens the dialog, slides its slider to `value` and presses "OK".
    void choose(std::string_view key, std::int16_t value)
    {
        clickPanel(key);
        dialog(key).slider.SetValue(value);
        parameterDialogOk(canon(), dialog(key));
    }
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

struct PanelClickCase {
    const char* key;
    const char* toolTip;
    void (*before)(Canon&);  // brings the value to show
    const char* label;
    std::int16_t slider;
};

const PanelClickCase kPanelClicks[] = {
    {"vitini", "Cliquez pour modifier la vitesse initiale", [](Canon&) {}, "50", 50},
    {"vitini", "Cliquez pour modifier la vitesse initiale", [](Canon& c) { c.Vo = 200; }, "200",
     200},
    {"angini", "Cliquez pour modifier l'angle initial", [](Canon&) {}, "0", 0},
    {"angini", "Cliquez pour modifier l'angle initial",
     [](Canon& c) {
         c.AngleIndex = 9;
         ApplyAngle(c);
     },
     "45", 45},
    {"masseb", "Cliquez pour modifier la masse du boulet", [](Canon&) {}, "1000", 1000},
    {"masseb", "Cliquez pour modifier la masse du boulet", [](Canon& c) { c.mb = 1.05; }, "1050",
     1050},
    {"dt", "Cliquez pour modifier l'intervalle de temps", [](Canon&) {}, "250", 250},
    {"dt", "Cliquez pour modifier l'intervalle de temps", [](Canon& c) { c.dt = 2000; }, "2000",
     2000},
};

class PanelClick : public ConditionsScene,
                   public ::testing::WithParamInterface<std::tuple<PanelClickCase, const char*>> {
protected:
    PanelClick() : ConditionsScene(std::get<1>(GetParam())) {}
};

TEST_P(PanelClick, PressesThePanelInAndOpensItsDialogWithTheCurrentValue)
{
    const PanelClickCase& c = std::get<0>(GetParam());
    c.before(canon());
    EXPECT_EQ(panel(c.key).ToolTipText, c.toolTip);

    clickPanel(c.key);
    const ParameterDialog& opened = dialog(c.key);
    EXPECT_EQ(panel(c.key).Bevel, Bevel::Inset);
    EXPECT_EQ(opened.value.Caption, c.label);
    EXPECT_FLOAT_EQ(opened.value.Width, std::string(c.label).size() * 7 * 15.0F)
        << "the label fits its text";
    EXPECT_EQ(opened.slider.Value(), c.slider);
    EXPECT_EQ(shownDialogs(), std::vector<const ParameterDialog*>{&opened});
}

INSTANTIATE_TEST_SUITE_P(Values, PanelClick,
                         ::testing::Combine(::testing::ValuesIn(kPanelClicks),
                                            ::testing::Values(".", ",")));

TEST_F(ConditionsScene, ASecondClickWritesTheCurrentValueAgain)
{
    clickPanel(keys::kVitini);
    ParameterDialog& speed = dialog(keys::kVitini);
    speed.slider.SetValue(120);
    ASSERT_EQ(speed.value.Caption, "120");

    clickPanel(keys::kVitini);
    EXPECT_EQ(speed.value.Caption, "50");
    EXPECT_EQ(speed.slider.Value(), 50);
    EXPECT_TRUE(speed.box.Visible);
    EXPECT_EQ(canon().Vo, 50);
}

TEST_F(ConditionsScene, PanelOneOpensTheHelpAndGravityOnlyPressesIn)
{
    StatusBar1_PanelClick(canon(), canon().StatusBar1.panel(1));
    EXPECT_TRUE(canon().helpShown);
    EXPECT_TRUE(shownDialogs().empty());
    for (std::size_t index = 1; index <= 6; ++index) {
        EXPECT_EQ(canon().StatusBar1.panel(index).Bevel, index == 1 ? Bevel::Inset : Bevel::Raised)
            << "panel " << index;
    }

    StatusBar1_PanelClick(canon(), canon().StatusBar1.panel(1));
    EXPECT_FALSE(canon().helpShown) << "a second click closes it";

    clickPanel(keys::kPesanteur);
    EXPECT_EQ(panel(keys::kPesanteur).Bevel, Bevel::Inset);
    EXPECT_TRUE(shownDialogs().empty());
    EXPECT_EQ(canon().g, 9.81F);

    choose(keys::kVitini, 80);
    EXPECT_EQ(panel(keys::kPesanteur).Bevel, Bevel::Inset) << "nothing raises it again";
}

TEST_F(ConditionsScene, DialogsOpenAtOnceOverlapWithTheLastOpenedInFront)
{
    clickPanel(keys::kVitini);
    clickPanel(keys::kDt);
    ParameterDialog& speed = dialog(keys::kVitini);
    ParameterDialog& step = dialog(keys::kDt);
    EXPECT_EQ(shownDialogs().size(), 2);
    EXPECT_GT(step.ZOrder, speed.ZOrder);
    EXPECT_EQ(speed.box.Left, step.box.Left);
    EXPECT_EQ(speed.box.Top, step.box.Top);

    clickPanel(keys::kVitini);
    EXPECT_GT(speed.ZOrder, step.ZOrder) << "clicked again, it comes forward";

    closeParameterDialog(canon(), step);
    EXPECT_EQ(shownDialogs(), std::vector<const ParameterDialog*>{&speed});
    EXPECT_EQ(panel(keys::kDt).Bevel, Bevel::Raised);
    EXPECT_EQ(panel(keys::kVitini).Bevel, Bevel::Inset);
}

TEST_F(ConditionsScene, SpeedOkStoresTheSpeedAndRedrawsTheVectorWhenTheAxesAreShown)
{
    Toolbar1_ButtonClick(canon(), canon().Toolbar1.button(keys::kAxes));
    canon().AngleIndex = 6;
    ApplyAngle(canon());
    canon().Vio.X2 = 0;  // a vector that only a redraw puts right
    const float panelOne = canon().StatusBar1.panel(1).Width;

    clickPanel(keys::kVitini);
    parameterDialogOk(canon(), dialog(keys::kVitini));
    EXPECT_EQ(canon().Vo, 50);
    EXPECT_EQ(panel(keys::kVitini).Text, "50");
    EXPECT_NEAR(canon().Vio.X2, canon().MuzzleX[6] + canon().Vox, 1e-3);

    choose(keys::kVitini, 125);
    EXPECT_EQ(canon().Vo, 125);
    EXPECT_DOUBLE_EQ(canon().Vox, std::cos(canon().alpha) * 125);
    EXPECT_DOUBLE_EQ(canon().Voz, std::sin(canon().alpha) * 125);
    EXPECT_EQ(panel(keys::kVitini).Text, "125");
    EXPECT_FLOAT_EQ(canon().StatusBar1.panel(1).Width, panelOne - 7 * 15) << "refitted";
    EXPECT_NEAR(canon().Vio.X2, canon().MuzzleX[6] + canon().Vox, 1e-3);
    EXPECT_NEAR(canon().Vio.Y2, canon().MuzzleZ[6] + canon().Voz, 1e-3);
    EXPECT_FALSE(dialog(keys::kVitini).box.Visible);
    EXPECT_EQ(panel(keys::kVitini).Bevel, Bevel::Raised);
}

TEST_F(ConditionsScene, SpeedOkLeavesTheVectorAloneWhenTheAxesAreHidden)
{
    choose(keys::kVitini, 80);
    EXPECT_EQ(canon().Vo, 80);
    EXPECT_FALSE(canon().Vio.Visible);
}

struct AngleCase {
    std::int16_t slider;
    std::int16_t position;
    const char* panel;
};

TEST_F(ConditionsScene, AngleOkTurnsTheCannonToTheMultipleOfFiveBelow)
{
    for (const AngleCase c : {AngleCase{47, 9, "45"}, AngleCase{4, 0, "0"}, AngleCase{90, 18, "90"},
                              AngleCase{55, 11, "55"}}) {
        choose(keys::kAngini, c.slider);
        EXPECT_EQ(canon().AngleIndex, c.position) << c.slider;
        EXPECT_DOUBLE_EQ(canon().alpha, c.position * 5 * 3.14159 / 180) << c.slider;
        EXPECT_EQ(canon().ICanon.Picture.index, c.position + 1) << c.slider;
        EXPECT_EQ(panel(keys::kAngini).Text, c.panel) << c.slider;
        EXPECT_DOUBLE_EQ(canon().Vox, std::cos(canon().alpha) * 50) << c.slider;
        EXPECT_EQ(panel(keys::kAngini).Bevel, Bevel::Raised);
    }
}

TEST_F(ConditionsScene, MassOkStoresKilogramsAndShowsGrams)
{
    for (const auto& [grams, kilograms, text] :
         {std::tuple{500, 0.5, "500"}, {5000, 5.0, "5000"}, {1050, 1.05, "1050"}}) {
        choose(keys::kMasseb, static_cast<std::int16_t>(grams));
        EXPECT_DOUBLE_EQ(canon().mb, kilograms);
        EXPECT_EQ(panel(keys::kMasseb).Text, text);
        EXPECT_FALSE(dialog(keys::kMasseb).box.Visible);
        EXPECT_EQ(panel(keys::kMasseb).Bevel, Bevel::Raised);
    }
}

TEST_F(ConditionsScene, TimeStepOkChangesTheSimulatedStepButNotTheTickPeriod)
{
    testing::ManualClock clock(program.app);
    choose(keys::kDt, 2000);
    EXPECT_EQ(canon().dt, 2000.0F);
    EXPECT_EQ(panel(keys::kDt).Text, "2000");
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
    clock.advance(500);
    const float left = canon().boulet[0].Left;

    choose(keys::kVitini, 100);
    EXPECT_TRUE(canon().TimeB.Enabled);
    clock.advance(250);
    // At t = 0.5 s the ball stands 100 x 0.5 m from the muzzle instead of 50 x 0.5 m.
    EXPECT_FLOAT_EQ(canon().boulet[0].Left - left, 100 * 0.5F - 50 * 0.25F);
}

struct DialogCase {
    const char* key;
    std::int16_t slid;
    bool labelFollowsThumb;
};

const DialogCase kDialogs[] = {
    {"vitini", 150, true},
    {"angini", 60, true},
    {"masseb", 3000, false},
    {"dt", 1500, false},
};

struct SceneValues {
    double Vo;
    std::int16_t AngleIndex;
    double mb;
    float dt;
    std::vector<std::string> panels;

    explicit SceneValues(const Canon& canon)
        : Vo(canon.Vo), AngleIndex(canon.AngleIndex), mb(canon.mb), dt(canon.dt)
    {
        for (const Panel& panel : canon.StatusBar1.Panels) {
            panels.push_back(panel.Text);
        }
    }
    bool operator==(const SceneValues&) const = default;
};

class EachDialog : public ConditionsScene, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(EachDialog, ClosesWithoutApplyingAfterSliding)
{
    const DialogCase& c = GetParam();
    const SceneValues before(canon());
    clickPanel(c.key);
    dialog(c.key).slider.SetValue(c.slid);
    closeParameterDialog(canon(), dialog(c.key));
    EXPECT_TRUE(SceneValues(canon()) == before);
    EXPECT_FALSE(dialog(c.key).box.Visible);
    EXPECT_EQ(panel(c.key).Bevel, Bevel::Raised);
    EXPECT_EQ(dialog(c.key).value.Caption, std::to_string(c.slid)) << "left as slid";

    clickPanel(c.key);
    EXPECT_NE(dialog(c.key).value.Caption, std::to_string(c.slid))
        << "reopened on the current value";
}

TEST_P(EachDialog, LabelFollowsADraggedThumbOnlyForSpeedAndAngle)
{
    const DialogCase& c = GetParam();
    clickPanel(c.key);
    ParameterDialog& opened = dialog(c.key);
    const std::string before = opened.value.Caption;

    opened.slider.DragThumb(c.slid);
    EXPECT_EQ(opened.value.Caption, c.labelFollowsThumb ? std::to_string(c.slid) : before);
    opened.slider.ReleaseThumb();
    EXPECT_EQ(opened.value.Caption, std::to_string(c.slid)) << "caught up on release";
}

TEST_P(EachDialog, ArrowAndTroughClicksShowTheValueAtOnce)
{
    const DialogCase& c = GetParam();
    clickPanel(c.key);
    ScrollBar& slider = dialog(c.key).slider;
    const std::int16_t start = slider.Value();
    slider.SetValue(static_cast<std::int16_t>(start + slider.SmallChange));
    EXPECT_EQ(dialog(c.key).value.Caption, std::to_string(start + slider.SmallChange));
    slider.SetValue(static_cast<std::int16_t>(slider.Value() - slider.LargeChange));
    EXPECT_EQ(dialog(c.key).value.Caption,
              std::to_string(start + slider.SmallChange - slider.LargeChange));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EachDialog, ::testing::ValuesIn(kDialogs),
                         [](const ::testing::TestParamInfo<DialogCase>& info) {
                             return std::string(info.param.key);
                         });

TEST_F(ConditionsScene, GraphModeHidesTheParameterPanelsAndKeepsTheirState)
{
    clickPanel(keys::kMasseb);
    const SceneValues before(canon());
    HideParamPanels(canon());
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
    EXPECT_EQ(panel(keys::kMasseb).Bevel, Bevel::Inset);
}

}  // namespace
}  // namespace pimo
