// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

#include "range/keys.h"
#include "scene_driver.h"
#include "shell/scene_rules.h"

namespace pimo {
namespace {

// Fires traced and untraced shots on a simulated scene, then clicks Annuler or Effacer and checks
// what is left: dots, record, legend, counters and toolbar. The fixture is itself the scene
// driver, so a test calls traceShots, click and tick directly and works on a scene of its own.
// With the trace key down, an undo reaches the latest traced shot; with the key released, it
// leaves dots and record alone. Several tests fire again afterwards, because a counter or colour
// left behind shows up in the next shot.
struct ButtonState {
    std::string_view key;
    bool enabled;
    std::int16_t value;
};

class UndoAndErase : public ::testing::Test, protected testing::SceneDriver {
protected:
    UndoAndErase() { rules = brokenSceneRules; }

    void expectButtons(std::initializer_list<ButtonState> states)
    {
        for (const ButtonState& state : states) {
            EXPECT_EQ(button(state.key).Enabled, state.enabled) << state.key;
            EXPECT_EQ(button(state.key).Value, state.value) << state.key;
        }
    }
    void expectLegendShown(bool shown)
    {
        EXPECT_EQ(canon().FLegende.Visible, shown);
        EXPECT_EQ(button(keys::kPlacelegende).Visible, shown);
    }
    std::vector<std::string> legendTexts()
    {
        std::vector<std::string> texts;
        EXPECT_TRUE(canon().Legende.drawing().lines().empty());
        for (const PrintedText& text : canon().Legende.drawing().texts()) {
            texts.push_back(text.text);
        }
        return texts;
    }
    // Element 0 is the untraced ball, not a dot. It has to stay loaded, or the unsigned
    // subtraction would wrap from 0 to a huge number.
    std::size_t dotCount() { return canon().boulet.loadedCount() - 1; }
    std::size_t swatchCount() { return canon().bouletlegend.loadedCount() - 1; }
};

TEST_F(UndoAndErase, UndoOfAnUntracedFlightStopsItAndHidesTheBall)
{
    traceShots({50});
    click(keys::kTrace);
    click(keys::kFeu);
    tick();
    tick();
    click(keys::kAnnuler);
    EXPECT_FALSE(canon().TimeB.Enabled);
    EXPECT_FALSE(canon().boulet[0].Visible);
    expectButtons({{keys::kFeu, true, 0},
                   {keys::kTrace, true, 0},
                   {keys::kAnnuler, false, 0},
                   {keys::kEffacer, false, 0},
                   {keys::kGraphes, false, 0}});
    EXPECT_EQ(canon().ShotCount, 1);
    EXPECT_EQ(canon().LegendLines, 1);
    // At a quarter second per tick, a timer left running would tick four times here and show the
    // ball again.
    clock.advance(1000);
    EXPECT_FALSE(canon().boulet[0].Visible) << "no tick of that flight runs any more";
}

TEST_F(UndoAndErase, UndoOfATracedFlightBeforeItsFirstTickTakesOnlyItsRecordBack)
{
    traceShots({50});
    const std::size_t dots = dotCount();
    // Another Vo, since the same shot again would be refused and there would be no flight to undo.
    canon().launch.Vo = 60;
    click(keys::kFeu);
    ASSERT_EQ(canon().ShotCount, 2);
    // The record entry is made on firing, while dots come with the ticks, so at this moment the
    // undo has an entry to remove and no dots.
    click(keys::kAnnuler);
    EXPECT_EQ(dotCount(), dots);
    EXPECT_EQ(canon().ShotCount, 1);
    EXPECT_EQ(canon().shots.size(), 1U);
    EXPECT_EQ(canon().LegendLines, 1) << "the flight had no line yet";
    EXPECT_EQ(canon().ShotColor, 1);
    expectButtons({{keys::kFeu, true, 0},
                   {keys::kTrace, true, 1},
                   {keys::kAnnuler, false, 0},
                   {keys::kEffacer, false, 0},
                   {keys::kGraphes, false, 0}});
    expectLegendShown(true);

    canon().launch.Vo = 70;
    click(keys::kFeu);
    land();
    expectButtons(
        {{keys::kEffacer, true, 0}, {keys::kGraphes, true, 0}, {keys::kAnnuler, true, 0}});
}

TEST_F(UndoAndErase, UndoOfATracedFlightTakesItsDotsAway)
{
    traceShots({50});
    const std::size_t dots = dotCount();
    const std::size_t controls = canon().Fond.childCount();
    const std::int16_t firstBall = canon().BallIndex;
    canon().launch.Vo = 60;
    click(keys::kFeu);
    tick();
    tick();
    tick();
    ASSERT_EQ(dotCount(), dots + 3);
    click(keys::kAnnuler);
    EXPECT_EQ(dotCount(), dots);
    // The undone dots are unloaded, not just hidden: hidden ones would still count among the
    // children.
    EXPECT_EQ(canon().Fond.childCount(), controls);
    EXPECT_EQ(canon().BallIndex, firstBall);
    EXPECT_EQ(canon().ShotCount, 1);
}

TEST_F(UndoAndErase, UndoOfTheOnlyLineClearsAndHidesTheLegend)
{
    traceShots({50});
    click(keys::kAnnuler);
    EXPECT_TRUE(canon().Legende.drawing().empty());
    EXPECT_EQ(canon().LegendLines, 0);
    EXPECT_EQ(canon().ShotColor, 0);
    EXPECT_EQ(canon().ShotCount, 0);
    EXPECT_TRUE(canon().shots.empty());
    EXPECT_EQ(dotCount(), 0U);
    EXPECT_EQ(swatchCount(), 0U);
    EXPECT_EQ(canon().BallIndex, 0);
    expectLegendShown(false);
    expectButtons({{keys::kFeu, true, 0},
                   {keys::kTrace, true, 1},
                   {keys::kAnnuler, false, 0},
                   {keys::kEffacer, false, 0},
                   {keys::kGraphes, false, 0},
                   {keys::kCondini, false, 0}});
    EXPECT_TRUE(canon().HasTraces) << "the undo leaves it";

    // ShotColor went back to 0, so this shot takes the first colour again. Swatches count from 1
    // and colours from 0, hence swatch 1 with colour 0.
    canon().launch.Vo = 60;
    click(keys::kFeu);
    land();
    expectButtons({{keys::kEffacer, true, 0}, {keys::kCondini, true, 1}});
    EXPECT_EQ(canon().bouletlegend[1].FillColor, paletteColor(0));
}

TEST_F(UndoAndErase, UndoOfTheThirdShotLeavesTwoLinesScrolledToTheSecond)
{
    const float startHeight = canon().Legende.Height;
    traceShots({50, 60, 70});
    click(keys::kAnnuler);
    EXPECT_EQ(canon().LegendLines, 2);
    // Two lines leave the legend 500 taller and moved up by 500, so its lower edge, Top + Height,
    // comes out at startHeight and the second line is in view.
    EXPECT_EQ(canon().Legende.Height, startHeight + 500);
    EXPECT_EQ(canon().VScrolleg.Value(), 10);
    EXPECT_EQ(canon().Legende.Top, -500);
    EXPECT_EQ(canon().ShotColor, 2);
    EXPECT_EQ(swatchCount(), 2U);
    EXPECT_FALSE(canon().bouletlegend.IsLoaded(3));
    expectLegendShown(true);
    expectButtons({{keys::kTrace, true, 1},
                   {keys::kAnnuler, false, 0},
                   {keys::kEffacer, true, 0},
                   {keys::kGraphes, true, 0},
                   {keys::kCondini, true, 1}});

    const std::vector<std::string> texts = legendTexts();
    // A shot prints 12 texts, so line n starts at 12 * (n - 1): 0, 12 and, for the shot fired
    // below, 24.
    ASSERT_EQ(texts.size(), 24U) << "the third line's text went with it";
    EXPECT_EQ(texts[0], ": Vo = 50 m.s");
    EXPECT_EQ(texts[12], ": Vo = 60 m.s");

    traceShots({80});
    EXPECT_EQ(canon().bouletlegend[3].FillColor, paletteColor(2)) << "the colour taken away";
    EXPECT_EQ(canon().boulet[canon().BallIndex].FillColor, paletteColor(2));
    const std::vector<std::string> after = legendTexts();
    ASSERT_EQ(after.size(), 36U);
    EXPECT_EQ(after[24], ": Vo = 80 m.s") << "printed where nothing else is";
}

TEST_F(UndoAndErase, SecondUndoAfterTheGraphsTakesTheFirstLineButLeavesItsDots)
{
    traceShots({50, 60});
    // Takes the dots above ShotFirstBall and brings BallIndex down to it. ShotFirstBall itself
    // stays where the second shot began.
    click(keys::kAnnuler);
    const std::size_t firstShotDots = dotCount();
    ASSERT_FALSE(button(keys::kAnnuler).Enabled);
    click(keys::kGraphes);
    click(keys::kGraphes);
    ASSERT_TRUE(button(keys::kAnnuler).Enabled) << "closing the graph window enables it again";

    // The dots to take are those from ShotFirstBall + 1 to BallIndex, and after the first undo
    // that range is empty. The record entry, legend line and swatch do not depend on it, so they
    // go while the dots stay.
    click(keys::kAnnuler);
    EXPECT_EQ(canon().LegendLines, 0);
    EXPECT_TRUE(canon().Legende.drawing().empty());
    EXPECT_EQ(swatchCount(), 0U);
    EXPECT_EQ(canon().ShotCount, 0);
    expectLegendShown(false);
    EXPECT_EQ(dotCount(), firstShotDots) << "BallIndex already stood at ShotFirstBall";
    EXPECT_EQ(canon().BallIndex, canon().ShotFirstBall);
    EXPECT_TRUE(canon().boulet[1].Visible);

    traceShots({70});
    click(keys::kEffacer);
    EXPECT_EQ(dotCount(), 0U) << "the next erase takes them";
}

TEST_F(UndoAndErase, UndoWithTraceReleasedLeavesTheTracedShot)
{
    traceShots({50});
    const std::size_t dots = dotCount();
    click(keys::kTrace);
    ASSERT_TRUE(button(keys::kAnnuler).Enabled) << "a landed traced shot can be undone";
    // The key's position at the undo decides, not how the shot was fired: released, the undo
    // treats the scene as after an untraced shot.
    click(keys::kAnnuler);
    EXPECT_EQ(dotCount(), dots);
    EXPECT_EQ(canon().ShotCount, 1);
    EXPECT_EQ(canon().LegendLines, 1);
    EXPECT_FALSE(canon().boulet[0].Visible);
    expectButtons({{keys::kFeu, true, 0}, {keys::kTrace, true, 0}, {keys::kAnnuler, false, 0}});
}

TEST_F(UndoAndErase, EraseTakesEveryTraceAndTheRecordAndLeavesTheRestAlone)
{
    traceShots({50, 60, 70});
    // An untraced shot puts the ball on the scene, so the test can see that the erase leaves it
    // there. The copy in ball keeps its place for the comparison.
    click(keys::kTrace);
    click(keys::kFeu);
    land();
    const Shape ball = canon().boulet[0];
    click(keys::kTrace);
    // Neither end of the erase's own work: the value must still be 4 afterwards, although
    // Legende.Top goes back to 0.
    canon().VScrolleg.SetValue(4);

    click(keys::kEffacer);
    EXPECT_EQ(dotCount(), 0U);
    EXPECT_EQ(swatchCount(), 0U);
    EXPECT_EQ(canon().Cible.Picture, (Picture{PictureSet::Mediacanon, 2}));
    EXPECT_TRUE(canon().Cible.Visible);
    expectLegendShown(false);
    EXPECT_TRUE(canon().Legende.drawing().empty());
    EXPECT_EQ(canon().Legende.Height, canon().FLegende.Height);
    EXPECT_EQ(canon().Legende.Top, 0);
    for (const std::int16_t count :
         {canon().ShotCount, canon().ShotColor, canon().LegendLines, canon().BallIndex}) {
        EXPECT_EQ(count, 0);
    }
    EXPECT_FALSE(canon().HasTraces);
    expectButtons({{keys::kTrace, true, 1},
                   {keys::kAnnuler, false, 0},
                   {keys::kEffacer, false, 0},
                   {keys::kGraphes, false, 0},
                   {keys::kCondini, false, 0}});

    EXPECT_TRUE(canon().TraceMode) << "trace mode stays on";
    EXPECT_TRUE(canon().boulet[0].Visible) << "the untraced ball stays where it landed";
    EXPECT_EQ(canon().boulet[0].Left, ball.Left);
    EXPECT_EQ(canon().boulet[0].Top, ball.Top);
    EXPECT_EQ(canon().VScrolleg.Value(), 4);
    EXPECT_EQ(canon().ShotFirstBall, 0) << "BallIndex never lies below it";
    EXPECT_TRUE(canon().shots.empty()) << "the record goes with the traces";

    traceShots({90});
    ASSERT_EQ(canon().shots.size(), 1U);
    EXPECT_EQ(canon().shots[0].Vo, 90);
    EXPECT_EQ(canon().boulet[1].FillColor, paletteColor(0));
    EXPECT_EQ(canon().bouletlegend[1].Top, 250);
}

TEST_F(UndoAndErase, EraseDuringAnExplosionGivesTheTargetBackUntilTheLastFrame)
{
    traceShots({50});
    click(keys::kTrace);
    // A launch point over the target, so that the first tick hits and the second leaves.
    canon().MuzzleX[0] = 715;
    canon().MuzzleZ[0] = 10;
    // From the muzzle at 715, tick 1 puts the ball at 715 - 3 = 712 and tick 2 at 715 + 200 * 0.25
    // - 3 = 762, past the scene's edge at 750.
    canon().launch.Vo = 200;
    aim(0);
    click(keys::kFeu);
    tick();
    ASSERT_TRUE(canon().Timexplo.Enabled);
    land();
    ASSERT_EQ(canon().Cible.Picture.index, 4);
    click(keys::kEffacer);
    EXPECT_EQ(canon().Cible.Picture.index, 2);
    EXPECT_TRUE(canon().Cible.Visible);
    EXPECT_TRUE(canon().Timexplo.Enabled) << "the explosion plays on";

    // The explosion goes on by its own count: from picture 2 it moves to 5, not 3. Frames come 100
    // ms apart and the second tick came 250 ms after the hit, so the next frame, at 300 ms, is 50
    // ms away.
    clock.advance(50);
    EXPECT_EQ(canon().Cible.Picture.index, 5);
    clock.advance(100);
    EXPECT_EQ(canon().Cible.Picture.index, 6);
    clock.advance(100);
    EXPECT_FALSE(canon().Cible.Visible);
    EXPECT_FALSE(canon().Timexplo.Enabled);
}

}  // namespace
}  // namespace pimo
