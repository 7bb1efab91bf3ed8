// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ruler reads the scene and changes nothing: its ends catch the muzzle,
// a trace dot or the target's centre when laid near them, it reads the run,
// the rise and the distance in the locale's format, it takes every press on
// the scene while shown, and Échap puts it away.

#include "aiming/ruler.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "aiming/angle.h"
#include "aiming/vector_tip.h"
#include "fake_ports.h"
#include "range/dot_stamp.h"
#include "range/firing.h"
#include "range/keys.h"
#include "range/launches.h"
#include "range/toolbar_click.h"
#include "scene_fingerprint.h"
#include "shell/deliver.h"

namespace pimo {
namespace {

using testing::FakeProgram;
using testing::sceneFingerprint;

class RulerScene : public ::testing::Test {
protected:
    RulerScene() : program(800, 600, ",") { program.start(); }

    Canon& canon() { return program.canon(); }
    void send(const Event& event) { deliver(program.app, event); }
    void key(Key pressed) { send(KeyDown{pressed}); }
    void press(ScenePoint at)
    {
        send(ScenePointer{PointerAction::Press, float(at.x), float(at.z), true});
    }
    void moveTo(ScenePoint at, bool held = true)
    {
        send(ScenePointer{PointerAction::Move, float(at.x), float(at.z), held});
    }
    void release(ScenePoint at)
    {
        send(ScenePointer{PointerAction::Release, float(at.x), float(at.z), false});
    }
    void measure(ScenePoint from, ScenePoint to)
    {
        press(from);
        moveTo({(from.x + to.x) / 2, (from.z + to.z) / 2});
        moveTo(to);
        release(to);
    }
    // A traced shot at 45° flown to its end, its dots on the scene.
    void traceOneShot()
    {
        canon().AngleIndex = 9;
        ApplyAngle(canon());
        Toolbar1_ButtonClick(canon(), canon().Toolbar1.button(keys::kTrace));
        Toolbar1_ButtonClick(canon(), canon().Toolbar1.button(keys::kFeu));
        while (canon().TimeB.Enabled) {
            TimeB_Timer(canon());
        }
    }
    std::vector<std::string> texts()
    {
        const auto all = rulerTexts(canon());
        return {all.begin(), all.end()};
    }

    FakeProgram program;
};

constexpr ScenePoint kTargetCentre{708, 12.2};

TEST_F(RulerScene, EndsCatchWhatLiesNearAndReadInTheLocalesFormat)
{
    traceOneShot();
    const ScenePoint muzzle = muzzlePoint(canon());
    const ScenePoint dot = dotCentre(canon().boulet[3]);
    struct Case {
        const char* name;
        ScenePoint pressAt, releaseAt;
        RulerSnap fromSnap, toSnap;
        ScenePoint from, to;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"muzzle to the target's centre, both caught",
         {muzzle.x - 2, muzzle.z + 2},
         {kTargetCentre.x - 4, kTargetCentre.z + 4},
         RulerSnap::Muzzle,
         RulerSnap::Target,
         muzzle,
         kTargetCentre,
         {"Δx = 664 m", "Δz = -44,8 m", "d = 665,5 m"}},
        {"a dot caught, an open point left where it lies",
         {dot.x + 2, dot.z + 2},
         {400, 300},
         RulerSnap::Dot,
         RulerSnap::None,
         dot,
         {400, 300},
         {}},
        {"nothing near either end",
         {300, 300},
         {330, 340},
         RulerSnap::None,
         RulerSnap::None,
         {300, 300},
         {330, 340},
         {"Δx = 30 m", "Δz = 40 m", "d = 50 m"}},
        {"just out of the target's reach",
         {kTargetCentre.x, kTargetCentre.z + kRulerSnapReach + 0.5},
         {kTargetCentre.x, 100},
         RulerSnap::None,
         RulerSnap::None,
         {kTargetCentre.x, kTargetCentre.z + kRulerSnapReach + 0.5},
         {kTargetCentre.x, 100},
         {"Δx = 0 m", "Δz = 81,3 m", "d = 81,3 m"}},
    };
    key(Key::M);
    ASSERT_TRUE(canon().ruler.shown);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        measure(c.pressAt, c.releaseAt);
        const RulerState& ruler = canon().ruler;
        EXPECT_TRUE(ruler.laid);
        EXPECT_FALSE(ruler.measuring);
        EXPECT_EQ(ruler.from.snap, c.fromSnap);
        EXPECT_EQ(ruler.to.snap, c.toSnap);
        EXPECT_NEAR(ruler.from.point.x, c.from.x, 1e-4);
        EXPECT_NEAR(ruler.from.point.z, c.from.z, 1e-4);
        EXPECT_NEAR(ruler.to.point.x, c.to.x, 1e-4);
        EXPECT_NEAR(ruler.to.point.z, c.to.z, 1e-4);
        if (!c.texts.empty()) {
            EXPECT_EQ(texts(), c.texts);
        }
    }
}

TEST_F(RulerScene, ANearerDotWinsOverTheMuzzle)
{
    // A dot a unit from the muzzle's right, the pointer right beside the dot.
    traceOneShot();
    const ScenePoint first = dotCentre(canon().boulet[1]);
    const RulerEnd end = snapRulerEnd(canon(), {first.x + 0.5, first.z});
    EXPECT_EQ(end.snap, RulerSnap::Dot);
    EXPECT_NEAR(end.point.x, first.x, 1e-4);
}

TEST_F(RulerScene, MeasuringChangesNothingAndStartsNoDrag)
{
    traceOneShot();
    const std::string before = sceneFingerprint(canon());
    key(Key::M);
    // On the vector's tip and on the cannon: the ruler takes the press.
    measure(tipPoint(canon()), {300, 200});
    EXPECT_FALSE(canon().DraggingVector);
    measure({20, 40}, {5, 100});
    EXPECT_FALSE(canon().DraggingCannon);
    EXPECT_EQ(canon().ruler.from.snap, RulerSnap::None);
    key(Key::Escape);
    EXPECT_FALSE(canon().ruler.shown);
    EXPECT_FALSE(canon().ruler.laid);
    EXPECT_EQ(sceneFingerprint(canon()), before);
    // Put away, the drags come back.
    press(tipPoint(canon()));
    EXPECT_TRUE(canon().DraggingVector);
    release(tipPoint(canon()));
}

TEST_F(RulerScene, TheFlightFliesOnUnderTheRulerAndItsKeysComeAndGo)
{
    key(Key::M);
    key(Key::Space);
    ASSERT_TRUE(canon().TimeB.Enabled);
    press({100, 100});
    const float time = canon().FlightTime;
    send(TimerTick{0});
    EXPECT_GT(canon().FlightTime, time) << "the tick ran while the ruler's end was held";
    moveTo({200, 150});
    EXPECT_TRUE(canon().ruler.measuring);
    // M again puts it away, even while held; the rest of the drag lays nothing.
    key(Key::M);
    moveTo({250, 150});
    release({250, 150});
    EXPECT_FALSE(canon().ruler.shown);
    EXPECT_FALSE(canon().ruler.laid);
    // The menu's entry shows it again, ticked.
    send(MotionMenu{MotionCommand::Ruler});
    EXPECT_TRUE(canon().ruler.shown);
    EXPECT_TRUE(motionCommandChecked(canon(), MotionCommand::Ruler));
}

TEST_F(RulerScene, EscapeTakesTheOpenDialogFirst)
{
    key(Key::M);
    send(PanelClick{2});
    ASSERT_TRUE(canon().dialogVo.Visible);
    key(Key::Escape);
    EXPECT_FALSE(canon().dialogVo.Visible);
    EXPECT_TRUE(canon().ruler.shown) << "Échap closed the dialog, not the ruler";
    key(Key::Escape);
    EXPECT_FALSE(canon().ruler.shown);
}

}  // namespace
}  // namespace pimo
