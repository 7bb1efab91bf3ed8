// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

#include "conditions/parameter_dialogs.h"
#include "conditions/status_panels.h"
#include "range/keys.h"
#include "scene_driver.h"

namespace pimo {
namespace {

using testing::SceneDriver;

// A scene whose gravity dialog the pupil opens, sets and closes.
class AirChoiceScene : public ::testing::Test {
protected:
    Canon& canon() { return scene.canon(); }
    // Looks the dialog up afresh on each call, so no reference to it is held between steps of a
    // test.
    ParameterDialog& gravity() { return canon().dialogs.at(indexOf(Parameter::Gravity)); }
    // Dereferences the optional without asking whether it holds a value. That suits the gravity
    // dialog; the first test checks that the other dialogs have none.
    AirChoice& air() { return *gravity().air; }
    Panel& gravityPanel() { return canon().StatusBar1.panel(keys::kPesanteur); }
    // Calls the panel's click handler directly. Tests then change the controls and finish with
    // ok(), or with closeParameterDialog to cancel.
    void open() { StatusBar1_PanelClick(canon(), gravityPanel()); }
    void ok() { parameterDialogOk(canon(), gravity()); }

    // The density's controls show together, and only with the box checked.
    void expectDensityShown(bool shown)
    {
        EXPECT_EQ(air().value.Visible, shown);
        EXPECT_EQ(air().minimum.Visible, shown);
        EXPECT_EQ(air().maximum.Visible, shown);
        EXPECT_EQ(air().slider.Visible, shown);
        EXPECT_EQ(air().preset.Visible, shown);
    }

    SceneDriver scene;
};

TEST_F(AirChoiceScene, OnlyTheGravityDialogChoosesTheAirAndItStartsWithoutAny)
{
    // The equality works both ways: it fails if the gravity dialog lacks the choice and also if
    // another dialog gains one.
    for (const ParameterDialog& dialog : canon().dialogs) {
        EXPECT_EQ(dialog.air.has_value(), dialog.design->parameter == Parameter::Gravity);
    }
    EXPECT_EQ(canon().launch.air, 0);
    open();
    EXPECT_EQ(air().enabled.Caption, "Frottements de l'air");
    EXPECT_FALSE(air().enabled.Value);
    expectDensityShown(false);
    EXPECT_EQ(air().preset.Caption, "Air (niveau de la mer)");
    EXPECT_EQ(air().slider.Min, 0);
    EXPECT_EQ(air().slider.Max, 20);
    // The slider counts tenths of a kg.m-3: 12 reads as 1.2, and its end at 20 matches the caption
    // "2".
    EXPECT_EQ(air().slider.Value(), 12) << "waiting at sea level";
    EXPECT_EQ(air().minimum.Caption, "0");
    EXPECT_EQ(air().maximum.Caption, "2");
    // Compares right edges, each a sum of floats, so the check allows for rounding instead of
    // asking for exact equality.
    EXPECT_FLOAT_EQ(air().maximum.Left + air().maximum.Width,
                    air().slider.Left + air().slider.Width)
        << "under the slider's end";
    // The slider already stands at 12 here, so an air of 0 after OK shows that the box decides,
    // not the slider's position.
    ok();
    EXPECT_EQ(canon().launch.air, 0) << "OK with the box unchecked keeps the ball in no air";
    EXPECT_EQ(gravityPanel().Text, "9.81");
}

TEST_F(AirChoiceScene, OkTakesTheCheckedDensityWhereCancelLeavesTheAirAsItWas)
{
    open();
    // The handler flips the box itself, so one call after opening on a ball without air leaves it
    // checked.
    airCheckBoxClick(gravity());
    expectDensityShown(true);
    EXPECT_EQ(air().value.Caption, "\u03c1 (kg.m-3) = 1.2");
    air().slider.DragThumb(7);
    EXPECT_EQ(air().value.Caption, "\u03c1 (kg.m-3) = 0.7") << "follows the thumb";
    closeParameterDialog(canon(), gravity());
    EXPECT_EQ(canon().launch.air, 0) << "cancelled";
    EXPECT_EQ(gravityPanel().Text, "9.81");

    open();
    EXPECT_FALSE(air().enabled.Value) << "reopened on the air the ball flies through";
    airCheckBoxClick(gravity());
    // Moves the thumb away from 12 first; otherwise the preset's return to 12 would prove nothing.
    air().slider.SetValue(20);
    airPresetClick(gravity());
    EXPECT_EQ(air().slider.Value(), 12);
    ok();
    // The comparison is exact. 12 / 10.0 gives the double 1.2, whereas 12 * 0.1 gives
    // 1.2000000000000002 and would fail here.
    EXPECT_EQ(canon().launch.air, 1.2);
    EXPECT_EQ(gravityPanel().Text, "9.81 + air");

    open();
    EXPECT_TRUE(air().enabled.Value);
    expectDensityShown(true);
    air().slider.SetValue(20);
    closeParameterDialog(canon(), gravity());
    EXPECT_EQ(canon().launch.air, 1.2) << "cancelled";

    open();
    EXPECT_EQ(air().slider.Value(), 12) << "reopened on the air as it is";
    // The dialog reopened with its box checked, so here the same single call unchecks it.
    airCheckBoxClick(gravity());
    expectDensityShown(false);
    ok();
    EXPECT_EQ(canon().launch.air, 0) << "unchecked: the air goes";
    EXPECT_EQ(gravityPanel().Text, "9.81");
}

TEST_F(AirChoiceScene, TheHiddenPresetAndABoxLeftAloneDoNothing)
{
    open();
    // 3 differs from the preset's 12, so a preset that acted while hidden would show.
    air().slider.SetValue(3);
    airPresetClick(gravity());
    EXPECT_EQ(air().slider.Value(), 3) << "the preset is hidden while the box is unchecked";
    // The speed dialog has no air choice, so the handler has to cope with an empty optional and
    // leave the gravity dialog's box alone.
    airCheckBoxClick(canon().dialogs.at(indexOf(Parameter::Speed)));
    EXPECT_FALSE(air().enabled.Value);
}

// The air choice stands under the gravity choice, clear of it and of the
// dialog's edges, each control under the one before.
TEST_F(AirChoiceScene, StandsUnderThePresetsInsideTheDialog)
{
    open();
    airCheckBoxClick(gravity());
    const PictureBox& box = gravity().box;
    // Holds the lowest bottom edge met so far: first over the gravity presets, then moved down row
    // by row in the loop below.
    float above = 0;
    for (const CommandButton& preset : gravity().presets) {
        above = std::max(above, preset.Top + preset.Height);
    }
    const AirChoice& choice = air();
    EXPECT_GE(choice.value.Left, choice.enabled.Left + choice.enabled.Width)
        << "the density reads after the box's caption, on its row";
    // The density text shares the box's row and is not in the list below, so its clearance from
    // the slider is checked on its own.
    EXPECT_LT(choice.value.Top + choice.value.Height, choice.slider.Top);
    // Listed from top to bottom; the loop compares each row with the one before it, so the order
    // matters.
    const std::vector<std::pair<float, float>> rows{
        {choice.enabled.Top, choice.enabled.Height},
        {choice.slider.Top, choice.slider.Height},
        {choice.maximum.Top, choice.maximum.Height},
        {choice.preset.Top, choice.preset.Height},
    };
    for (const auto& [top, height] : rows) {
        // Strictly greater, so rows that merely touch fail: a row at 100 with height 20 needs the
        // next one to start beyond 120.
        EXPECT_GT(top, above);
        above = top + height;
    }
    // After the loop this is the bottom of the last row, the air preset.
    EXPECT_LE(above, box.Height);
    EXPECT_LE(choice.value.Left + choice.value.Width, box.Width);
}

// The record keeps the air; a shot that differs only in its air is new, and
// its legend line says how dense the air was, in a row of its own.
TEST_F(AirChoiceScene, AShotThatDiffersOnlyInItsAirIsNewAndItsLegendLineSaysSo)
{
    // Both shots are traced with the same argument, 50, so the air set between them is what makes
    // the second one new.
    scene.traceShots({50});
    open();
    airCheckBoxClick(gravity());
    ok();
    scene.traceShots({50});
    // Stops the test here on a wrong count, because shots[1] is read next.
    ASSERT_EQ(canon().ShotCount, 2);
    EXPECT_EQ(canon().shots[0].air, 0);
    EXPECT_EQ(canon().shots[1].air, 1.2);

    const std::vector<PrintedText>& texts = canon().Legende.drawing().texts();
    // The second shot prints the usual twelve pieces plus two for its air. Indices 0 to 11 belong
    // to the first shot, 12 to 23 to the second one's line, 24 to the density and 25 to its
    // exponent.
    ASSERT_EQ(texts.size(), 12U + 14U) << "the shot without air keeps its twelve pieces";
    EXPECT_EQ(texts[11].text, " = 1000 g");
    const PrintedText& first = texts[12];
    const PrintedText& air = texts[12 + 12];
    const PrintedText& exponent = texts[12 + 13];
    EXPECT_EQ(air.text, "air : 1.2 kg.m");
    EXPECT_EQ(exponent.text, "-3");
    EXPECT_EQ(air.font, (Font{"MS Sans Serif", 8, true}));
    EXPECT_EQ(air.x, first.x) << "under the line's first piece";
    const float y0 = canon().LegendY + 500;
    EXPECT_EQ(air.y, y0 + 170) << "under the line, clear of the next one";
    // The exponent starts where the density text ends. size() counts bytes, which equals
    // characters here because the text is plain ASCII: 14 of them.
    EXPECT_FLOAT_EQ(exponent.x, air.x + static_cast<float>(air.text.size()) *
                                            testing::FakeTextMetrics::kCharWidth * 15);
    EXPECT_EQ(exponent.y, air.y - 20) << "raised";
    EXPECT_EQ(air.color, paletteColor(1));
    // The air row is printed at size 8, so the size 10 bold font has to be put back afterwards.
    EXPECT_EQ(canon().Legende.Font, (Font{"MS Sans Serif", 10, true})) << "the next line's font";

    // Nothing was changed since the second shot, so firing again repeats its conditions, air
    // included.
    scene.click("Feu");
    EXPECT_EQ(canon().ShotCount, 2) << "the same shot in the same air is refused";
}

}  // namespace
}  // namespace pimo
