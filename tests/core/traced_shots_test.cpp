// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "range/keys.h"
#include "range/shot_record.h"
#include "scene_driver.h"

namespace pimo {
namespace {

using testing::SceneDriver;

// One field of every recorded shot, in firing order.
std::vector<double> column(const Canon& canon, double RecordedShot::*field)
{
    std::vector<double> values;
    for (const RecordedShot& shot : canon.shots) {
        values.push_back(shot.*field);
    }
    return values;
}

// What a refused shot must leave as it was.
struct SceneState {
    std::int16_t ShotCount, BallIndex, ShotFirstBall, ShotColor, LegendLines;
    std::vector<double> ShotVo, ShotAlpha, ShotMass, ShotRange, ShotHeight, ShotG;
    std::vector<std::tuple<std::int16_t, bool, bool>> buttons;
    bool flying;
    std::size_t sceneControls;

    // Copies everything by value. The test builds one state before the click and another after it,
    // so the first must not follow later changes to the canon.
    explicit SceneState(const Canon& canon)
        : ShotCount(canon.ShotCount),
          BallIndex(canon.BallIndex),
          ShotFirstBall(canon.ShotFirstBall),
          ShotColor(canon.ShotColor),
          LegendLines(canon.LegendLines),
          ShotVo(column(canon, &RecordedShot::Vo)),
          ShotAlpha(column(canon, &RecordedShot::alpha)),
          ShotMass(column(canon, &RecordedShot::Mass)),
          ShotRange(column(canon, &RecordedShot::Range)),
          ShotHeight(column(canon, &RecordedShot::Height)),
          ShotG(column(canon, &RecordedShot::g)),
          flying(canon.TimeB.Enabled),
          sceneControls(canon.Fond.childCount())
    {
        for (const Button& button : canon.Toolbar1.Buttons) {
            buttons.emplace_back(button.Value, button.Enabled, button.Visible);
        }
    }
    // Compares member by member, so a field added above joins the check by itself. The doubles are
    // compared exactly, which works because an untouched record yields the very same values.
    friend bool operator==(const SceneState&, const SceneState&) = default;
};

struct Refusal {
    std::string text;
    MessageIcon icon;
};

const Refusal kRecordFull{" Désolé, vous ne pouvez plus effectuer de tir !", MessageIcon::Error};
const Refusal kAngle{" L'angle de tir doit être compris entre 0° et 90°", MessageIcon::Error};
const Refusal kRepeat{" Ce tir a déjà été effectué !", MessageIcon::Warning};
const Refusal kNoRoomForDots{
    " Il y a trop de points sur la scène : effacez les traces pour tracer un nouveau tir !",
    MessageIcon::Warning};

// One line of the table: prepare sets up the scene and the test itself fires the shot. prepare is
// a plain function pointer, so a lambda used here cannot capture anything.
struct AdmissionCase {
    const char* name;
    // Leaves the scene in trace mode with the conditions of the shot under test.
    void (*prepare)(SceneDriver&);
    std::optional<Refusal> refusal;
};

void fiveOnRecord(SceneDriver& scene)
{
    scene.traceShots({40, 50, 60, 70, 80});
    // Matches none of the five entries, so the sixth shot cannot be refused as a repeat and the
    // full record has to be the reason.
    scene.canon().launch.Vo = 90;
}

const AdmissionCase kAdmissions[] = {
    {"a sixth shot", fiveOnRecord, kRecordFull},
    {"five on record and 0 degrees",
     [](SceneDriver& scene) {
         fiveOnRecord(scene);
         // Two rules now refuse the shot, the full record and the angle. The expected text fixes
         // their order: the full record is reported first.
         scene.aim(0);
     },
     kRecordFull},
    {"0 degrees", [](SceneDriver& scene) { scene.click(keys::kTrace); }, kAngle},
    {"90 degrees",
     [](SceneDriver& scene) {
         scene.click(keys::kTrace);
         // aim takes a step number, five degrees apiece: 18 * 5 = 90, while 1, 9 and 17 give 5, 45
         // and 85. With both ends refused, steps 1 and 17 are the outermost ones that can be
         // traced.
         scene.aim(18);
     },
     kAngle},
    {"5 degrees",
     [](SceneDriver& scene) {
         scene.click(keys::kTrace);
         scene.aim(1);
     },
     std::nullopt},
    {"85 degrees",
     [](SceneDriver& scene) {
         scene.click(keys::kTrace);
         scene.aim(17);
     },
     std::nullopt},
    {"the last shot again", [](SceneDriver& scene) { scene.traceShots({50}); }, kRepeat},
    {"an earlier shot again",
     [](SceneDriver& scene) {
         scene.traceShots({50, 60});
         // Matches the first entry and not the last, so a check against the latest shot alone
         // would let it through.
         scene.canon().launch.Vo = 50;
     },
     kRepeat},
    {"the same shot with another mass",
     [](SceneDriver& scene) {
         scene.traceShots({50});
         scene.canon().launch.mb = 1.5;
     },
     std::nullopt},
    {"the same shot after its undo",
     [](SceneDriver& scene) {
         scene.traceShots({50});
         scene.click(keys::kAnnuler);
     },
     std::nullopt},
    {"dots numbered up to one flight short of the limit",
     [](SceneDriver& scene) {
         scene.click(keys::kTrace);
         scene.aim(9);
         // The check reserves numbers for the longest flight, not for this shot's own. If
         // longestTracedFlight gave 5000, the dots so far would end at 32767 - 5000 = 27767 and
         // the last new one could reach 32767, which still fits.
         scene.canon().BallIndex = static_cast<std::int16_t>(
             std::numeric_limits<std::int16_t>::max() - longestTracedFlight(scene.canon()));
     },
     std::nullopt},
    {"dots numbered past that",
     [](SceneDriver& scene) {
         scene.click(keys::kTrace);
         scene.aim(9);
         // One number further: with the same 5000, 27768 + 5000 = 32768 no longer fits in 16 bits,
         // so the shot is refused before it places a dot.
         scene.canon().BallIndex = static_cast<std::int16_t>(
             std::numeric_limits<std::int16_t>::max() - longestTracedFlight(scene.canon()) + 1);
     },
     kNoRoomForDots},
};

TEST(TracedShotAdmission, RefusesWithItsMessageOrRecordsTheShot)
{
    for (const AdmissionCase& c : kAdmissions) {
        SCOPED_TRACE(c.name);
        SceneDriver scene;
        c.prepare(scene);
        Canon& canon = scene.canon();
        const SceneState before(canon);
        const std::size_t messagesBefore = scene.program.messages.shown.size();
        scene.click(keys::kFeu);

        const auto& messages = scene.program.messages.shown;
        if (c.refusal) {
            ASSERT_EQ(messages.size(), messagesBefore + 1);
            EXPECT_EQ(messages.back().text, c.refusal->text);
            EXPECT_EQ(messages.back().icon, c.refusal->icon);
            EXPECT_EQ(messages.back().title, "Pimo");
            // The snapshot includes flying, so this also shows that a refused shot does not start
            // the timer.
            EXPECT_TRUE(SceneState(canon) == before) << "a refusal changes nothing but ShotIsNew";
            continue;
        }
        EXPECT_EQ(messages.size(), messagesBefore);
        ASSERT_EQ(canon.ShotCount, before.ShotCount + 1);
        ASSERT_EQ(canon.shots.size(), static_cast<std::size_t>(canon.ShotCount));
        const RecordedShot& shot = canon.shots.back();
        EXPECT_EQ(shot.Vo, canon.launch.Vo);
        EXPECT_EQ(shot.alpha, canon.launch.alpha);
        EXPECT_EQ(shot.Mass, canon.launch.mb);
        EXPECT_EQ(shot.g, canon.launch.g);
        EXPECT_TRUE(canon.ShotIsNew);
        EXPECT_TRUE(canon.TimeB.Enabled);
        EXPECT_EQ(scene.button(keys::kTrace).Value, 1);
    }
}

TEST(TracedShotAdmission, KeepsEarlierEntriesWhenTheRecordGrows)
{
    SceneDriver scene;
    scene.traceShots({40, 50});
    // Changed between the shots: the two entries already recorded must keep 1, which shows that an
    // entry holds its own copy and does not read canon.launch.
    scene.canon().launch.mb = 2;
    scene.traceShots({60});
    const Canon& canon = scene.canon();
    EXPECT_EQ(column(canon, &RecordedShot::Vo), (std::vector<double>{40, 50, 60}));
    EXPECT_EQ(column(canon, &RecordedShot::Mass), (std::vector<double>{1, 1, 2}));
    for (const RecordedShot& shot : canon.shots) {
        // The entry's own launch, since canon.launch by now holds the third shot's conditions.
        // Exact equality holds because the same functions work on the same input.
        const Launch launch = shot.motion.launch();
        EXPECT_EQ(shot.Range, horizontalRange(launch)) << "reckoned when recorded";
        EXPECT_EQ(shot.Height, apexHeight(launch));
        EXPECT_EQ(shot.duration, flightDuration(launch));
    }
}

TEST(TracedShotAdmission, TakesTheSameShotInAnotherGravityFieldAsANewOne)
{
    SceneDriver scene;
    Canon& canon = scene.canon();
    scene.traceShots({30});
    canon.launch.g = 1.62F;
    scene.traceShots({30});
    EXPECT_EQ(canon.ShotCount, 2);
    // The F suffixes are needed: a float widened to double keeps its rounding, so 1.62F and 1.62
    // are different doubles and the exact comparison would fail.
    EXPECT_EQ(column(canon, &RecordedShot::g), (std::vector<double>{9.81F, 1.62F}));
    EXPECT_TRUE(scene.program.messages.shown.empty());

    scene.traceShots({30});
    ASSERT_EQ(scene.program.messages.shown.size(), 1U) << "the Moon shot is on record";
    EXPECT_EQ(scene.program.messages.shown[0].text, " Ce tir a déjà été effectué !");
}

TEST(TraceKey, SwitchesTheModeAndNothingOnTheScene)
{
    SceneDriver scene;
    const std::size_t controls = scene.canon().Fond.childCount();
    scene.click(keys::kTrace);
    EXPECT_TRUE(scene.canon().TraceMode);
    EXPECT_EQ(scene.button(keys::kTrace).Value, 1);
    scene.click(keys::kTrace);
    EXPECT_FALSE(scene.canon().TraceMode);
    EXPECT_EQ(scene.button(keys::kTrace).Value, 0);
    EXPECT_EQ(scene.canon().Fond.childCount(), controls);
    EXPECT_TRUE(scene.program.messages.shown.empty());
}

// Where tick n (from 1) of a shot places its ball, from the flight formula.
struct Point {
    double left;
    double top;
};
Point tickPosition(const Canon& canon, int tick)
{
    // The first tick is at t = 0, so it places the ball at the muzzle; tick 5 is at one second.
    // The quarter second is fixed here, so the formula fits flights whose step the test has not
    // changed.
    const double t = (tick - 1) * 0.25;
    const auto at = static_cast<std::size_t>(canon.AngleIndex);
    // Top grows with height: the climb is added and the fall subtracted. With an angle of 0, Vo
    // 200 and g 9.81, tick 2 puts the ball 200 * 0.25 - 3 = 47 right of the muzzle and -0.31 + 3 =
    // 2.69 above MuzzleZ.
    return {canon.MuzzleX[at] + std::cos(canon.launch.alpha) * canon.launch.Vo * t - 3,
            -0.5 * canon.launch.g * t * t + std::sin(canon.launch.alpha) * canon.launch.Vo * t +
                canon.MuzzleZ[at] + 3};
}

bool outsideScene(const Shape& dot)
{
    // There is no upper limit, since a ball high above the scene still comes down, and none on the
    // left. Left at exactly 750 is still inside.
    return dot.Left > 750 || dot.Top < 0;
}

TEST(TracedFlight, LeavesOneDotPerTickInTheShotsColourAndTheLastOutsideTheScene)
{
    SceneDriver scene;
    Canon& canon = scene.canon();
    scene.traceShots({50, 60});
    const std::int16_t firstShotDots = canon.ShotFirstBall;
    // The second shot's dots run from ShotFirstBall + 1 to BallIndex: with 20 and 45, these are 21
    // to 45, or 25 ticks.
    const int ticks = canon.BallIndex - canon.ShotFirstBall;
    ASSERT_GT(ticks, 10);
    EXPECT_EQ(canon.boulet.loadedCount(), static_cast<std::size_t>(canon.BallIndex) + 1);

    for (int n = 1; n <= ticks; ++n) {
        const Shape& dot = canon.boulet[static_cast<std::int16_t>(canon.ShotFirstBall + n)];
        // tickPosition reads canon.launch, which still holds the second shot's values, so the
        // first shot's dots cannot be checked this way.
        const Point expected = tickPosition(canon, n);
        EXPECT_FLOAT_EQ(dot.Left, static_cast<float>(expected.left)) << "dot " << n;
        EXPECT_FLOAT_EQ(dot.Top, static_cast<float>(expected.top)) << "dot " << n;
        EXPECT_TRUE(dot.Visible);
        EXPECT_EQ(dot.FillColor, paletteColor(1)) << "the second shot is blue";
        EXPECT_EQ(dot.BorderColor, paletteColor(1));
        // True for the last dot and false for the others: the flight ends on the tick that leaves
        // the scene, and that tick still leaves its dot.
        EXPECT_EQ(outsideScene(dot), n == ticks) << "dot " << n;
    }
    EXPECT_EQ(canon.boulet[firstShotDots].FillColor, paletteColor(0)) << "the first is black";
    EXPECT_FALSE(canon.boulet[0].Visible) << "a traced flight leaves the untraced ball alone";
}

TEST(TracedFlight, ColoursTheFirstFiveShotsBlackBlueGreenCyanRed)
{
    SceneDriver scene;
    Canon& canon = scene.canon();
    const Color expected[] = {{0, 0, 0}, {0, 0, 128}, {0, 128, 0}, {0, 128, 128}, {128, 0, 0}};
    std::int16_t firstDot = 1;
    for (const Color colour : expected) {
        // A new Vo each time, or the next shot would be refused as a repeat and place no dots.
        scene.traceShots({canon.launch.Vo + 10});
        for (std::int16_t dot = firstDot; dot <= canon.BallIndex; ++dot) {
            ASSERT_EQ(canon.boulet[dot].FillColor, colour) << "dot " << dot;
        }
        firstDot = static_cast<std::int16_t>(canon.BallIndex + 1);
    }
    EXPECT_EQ(canon.ShotColor, 5);
    EXPECT_TRUE(canon.HasTraces);
}

std::vector<std::tuple<float, float, bool>> dotsOf(const Canon& canon)
{
    std::vector<std::tuple<float, float, bool>> dots;
    for (std::int16_t i = 1; i <= canon.BallIndex; ++i) {
        dots.emplace_back(canon.boulet[i].Left, canon.boulet[i].Top, canon.boulet[i].Visible);
    }
    return dots;
}

TEST(TracedFlight, AnUntracedShotAmongTheDotsFliesTheBallAndLeavesEveryDotAlone)
{
    SceneDriver scene;
    Canon& canon = scene.canon();
    scene.traceShots({50});
    const auto dots = dotsOf(canon);
    const std::int16_t lastDot = canon.BallIndex;
    scene.click(keys::kTrace);

    // The conditions are those of the traced shot on record, yet this one flies: with the trace
    // key released, a repeat is not refused.
    scene.click(keys::kFeu);
    scene.tick();
    EXPECT_TRUE(canon.boulet[0].Visible);
    EXPECT_FLOAT_EQ(canon.boulet[0].Left, static_cast<float>(tickPosition(canon, 1).left));
    scene.land();
    EXPECT_EQ(canon.BallIndex, lastDot);
    EXPECT_EQ(dotsOf(canon), dots) << "the last dot, outside the scene, included";

    scene.click(keys::kFeu);
    scene.tick();
    scene.click(keys::kAnnuler);
    EXPECT_FALSE(canon.boulet[0].Visible) << "the undo hides the ball in the air";
    EXPECT_EQ(dotsOf(canon), dots);
    EXPECT_EQ(canon.ShotCount, 1);
}

// The dialogs may raise the angle to 90 degrees, shorten the step and weaken
// the field while a traced shot flies: its dots must still be numbered within 16 bits.
TEST(TracedFlight, NumbersTheDotsOfTheLongestFlightWithinSixteenBits)
{
    SceneDriver scene;
    Canon& canon = scene.canon();
    constexpr std::int16_t kLast = std::numeric_limits<std::int16_t>::max();
    scene.click(keys::kTrace);
    const std::int16_t start = static_cast<std::int16_t>(kLast - longestTracedFlight(canon));
    canon.BallIndex = start;
    canon.launch.Vo = 200;
    canon.launch.dt = 100;
    scene.aim(17);
    scene.click(keys::kFeu);
    scene.tick();
    // The angle rule applies when firing, so the shot leaves at 85 degrees and is then raised to
    // 90. With Vo 200 and g 1 the flight lasts about 2 * 200 / 1 = 400 s, or some 4000 ticks of
    // 100 ms.
    scene.aim(18);
    canon.launch.g = 1.0F;
    scene.land();

    EXPECT_GT(canon.BallIndex, start + 3900) << "about 400 s of flight at 100 ms a tick";
    EXPECT_LE(canon.BallIndex, kLast);
    // An int counter, since a 16-bit one could not pass 32767 and the loop would not end if
    // BallIndex reached it.
    for (int dot = start + 1; dot <= canon.BallIndex; ++dot) {
        ASSERT_TRUE(canon.boulet.IsLoaded(static_cast<std::int16_t>(dot))) << "dot " << dot;
    }

    // 45 degrees and a new Vo rule out the angle and repeat refusals, leaving the lack of numbers.
    scene.aim(9);
    canon.launch.Vo = 150;
    scene.click(keys::kFeu);
    ASSERT_EQ(scene.program.messages.shown.size(), 1U);
    EXPECT_EQ(scene.program.messages.shown[0].text, kNoRoomForDots.text);
    EXPECT_FALSE(canon.TimeB.Enabled);

    scene.click(keys::kAnnuler);
    EXPECT_EQ(canon.BallIndex, start);
    canon.launch.Vo = 150;
    scene.click(keys::kFeu);
    EXPECT_TRUE(canon.TimeB.Enabled) << "the undo gave the numbers back";
}

}  // namespace
}  // namespace pimo
