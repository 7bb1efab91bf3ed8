// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "range/ideal_path.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <variant>
#include <vector>

#include "range/keys.h"
#include "scene_driver.h"
#include "shell/scene_rules.h"

namespace pimo {
namespace {

using testing::SceneDriver;

// The chord is a straight line between the dash's ends, so on a curved path it comes out slightly
// shorter than the arc it spans; the length checks allow 0.25 for that.
double chord(const Dash& dash)
{
    return std::hypot(dash.to.x - dash.from.x, dash.to.z - dash.from.z);
}

TEST(IdealDashes, LieOnTheParabolaFromTheMuzzleUntilItLeavesTheScene)
{
    const Launch launch{.speed = 50, .angle = 45 * 3.14159 / 180, .g = 9.81F, .muzzle = {60, 70}};
    const PathOverDistance path = pathOverDistance(launch);
    const std::vector<Dash> dashes = idealDashes(launch, 750);
    ASSERT_GT(dashes.size(), 20U);
    EXPECT_EQ(dashes.front().from.x, launch.muzzle.x);
    EXPECT_EQ(dashes.front().from.z, launch.muzzle.z);
    for (std::size_t i = 0; i < dashes.size(); ++i) {
        // Both ends are taken relative to the muzzle, because heightAtDistance works from there
        // while the dashes are in scene coordinates.
        for (const ScenePoint& end : {dashes[i].from, dashes[i].to}) {
            ASSERT_NEAR(end.z - launch.muzzle.z, heightAtDistance(path, end.x - launch.muzzle.x),
                        1e-6);
        }
        // The last dash has no gap after it and is not held to the full length, since the path may
        // leave the scene partway through it.
        if (i + 1 < dashes.size()) {
            ASSERT_NEAR(chord(dashes[i]), kIdealDash, 0.25) << i;
            // The gap runs along the path; its chord is a little shorter.
            const double gap = std::hypot(dashes[i + 1].from.x - dashes[i].to.x,
                                          dashes[i + 1].from.z - dashes[i].to.z);
            ASSERT_NEAR(gap, kIdealGap, 0.25) << i;
        }
    }
    const ScenePoint& last = dashes.back().to;
    EXPECT_LT(last.z, kIdealDash + kIdealGap) << "down to the scene's bottom";
    // The muzzle stands at z = 70, so a path that runs on to the bottom ends farther out than its
    // range at muzzle height, here about 2500 / 9.81 = 255.
    EXPECT_GT(last.x, launch.muzzle.x + horizontalRange(launch)) << "past its landing height";

    // The range is about 200² · sin 60° / 9.81 = 3531, so this path crosses x = 750 while still
    // climbing and ends at the right edge, not at the bottom.
    const Launch far{.speed = 200, .angle = 30 * 3.14159 / 180, .g = 9.81F, .muzzle = {60, 70}};
    EXPECT_NEAR(idealDashes(far, 750).back().to.x, 750, 1) << "out through the right edge";
}

using Colours = std::vector<Color>;

// The colours of the scene's kept drawing, each once in the order drawn: the ideals shown there.
Colours idealColours(const Canon& canon)
{
    Colours colours;
    for (const DrawnLine& line : canon.Fond.drawing().lines()) {
        const Color color = line.color;
        if (std::find(colours.begin(), colours.end(), color) == colours.end()) {
            colours.push_back(color);
        }
    }
    return colours;
}

class IdealPaths : public ::testing::Test {
protected:
    IdealPaths() { scene.rules = brokenSceneRules; }

    Canon& canon() { return scene.canon(); }
    // Writes the density straight into the launch, without a dialog, so it must run before the
    // shot it is meant for is fired.
    void setAir(double density)
    {
        canon().launch.air = density;
        canon().StatusBar1.SetText(keys::kPesanteur, "");
    }

    SceneDriver scene;
};

TEST_F(IdealPaths, ShowOnlyBesideShotsInAirFromTheirFiring)
{
    scene.traceShots({50});
    EXPECT_TRUE(canon().Fond.drawing().empty()) << "a shot without air draws nothing more";
    const std::uint64_t untouched = canon().Fond.revision();

    setAir(1.2);
    scene.aim(9);
    scene.click("Feu");
    // The first shot drew no ideal but still used up the first palette colour, so this second one
    // has paletteColor(1).
    EXPECT_EQ(idealColours(canon()), Colours{paletteColor(1)}) << "while it flies";
    scene.land();
    EXPECT_EQ(idealColours(canon()), Colours{paletteColor(1)});
    EXPECT_GT(canon().Fond.revision(), untouched);

    // An ideal goes by the density its shot was fired with: the one already drawn stays, and the
    // new shot adds none.
    setAir(0);
    scene.traceShots({60});
    EXPECT_EQ(idealColours(canon()), Colours{paletteColor(1)});
}

TEST_F(IdealPaths, ComeAndGoWithTheLegendAndLeaveWithTheirShots)
{
    setAir(1.2);
    scene.traceShots({50, 60});
    const Colours both{paletteColor(0), paletteColor(1)};
    EXPECT_EQ(idealColours(canon()), both);

    scene.click(keys::kCondini);
    EXPECT_TRUE(canon().Fond.drawing().empty()) << "hidden with the legend";
    scene.click(keys::kCondini);
    EXPECT_EQ(idealColours(canon()), both) << "shown with the legend";

    scene.click(keys::kAnnuler);
    EXPECT_EQ(idealColours(canon()), Colours{paletteColor(0)}) << "the last shot's went";

    scene.click(keys::kCondini);
    // The undone shot gave its colour back, so this new one takes paletteColor(1) again and the
    // list equals `both` once more.
    scene.traceShots({70});
    EXPECT_EQ(idealColours(canon()), both) << "a new shot's legend brings them back";

    scene.aim(9);
    canon().launch.Vo = 80;
    scene.click("Feu");
    scene.click(keys::kAnnuler);
    EXPECT_EQ(idealColours(canon()), both) << "a shot undone in flight takes its own";

    scene.traceShots({90});
    scene.click(keys::kEffacer);
    EXPECT_TRUE(canon().Fond.drawing().empty());
}

}  // namespace
}  // namespace pimo
