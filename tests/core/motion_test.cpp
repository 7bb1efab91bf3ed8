// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "commands/key_table.h"
#include "commands/keyboard.h"
#include "commands/motion_commands.h"
#include "conditions/help.h"
#include "range/constants.h"
#include "range/keys.h"
#include "range/launches.h"
#include "results/dot_readout.h"
#include "results/motion_equations.h"
#include "results/motion_rows.h"
#include "results/velocity_arrows.h"
#include "scene_driver.h"
#include "ui/number_text.h"

namespace pimo {
namespace {

using testing::SceneDriver;

// The expected values need this same rounded figure. With a fuller pi, a velocity of 21.2 m/s at
// 45 degrees would differ by about 1e-5, far outside the 1e-9 allowed below.
constexpr double kPiAsTheProgramHasIt = 3.14159;

// The textbook's motion, reckoned here on its own from the shot's conditions.
struct Expected {
    // Metres from the muzzle and metres per second, with z counted upward.
    double x, z, vx, vz;
};
// Holds only for a shot without air. At 30 m/s and 45 degrees it gives vx = 21.21 for any t, while
// vz falls by g each second.
Expected textbook(double speed, double degrees, double g, double t)
{
    const double angle = degrees * kPiAsTheProgramHasIt / 180;
    return {speed * std::cos(angle) * t, speed * std::sin(angle) * t - g * t * t / 2,
            speed * std::cos(angle), speed * std::sin(angle) - g * t};
}

// The framework builds a new fixture for each test, so shots and launch settings don't carry over
// from one to the next.
class DotReadouts : public ::testing::Test {
protected:
    SceneDriver scene;
    Canon& canon() { return scene.canon(); }
};

TEST_F(DotReadouts, GiveEachDotsTimePositionAndVelocityFromItsShotsConditions)
{
    scene.traceShots({30, 50});
    // The step is kept in milliseconds, while readouts are in seconds.
    const float step = canon().launch.dt / 1000;
    const auto dotsOfFirst = static_cast<std::int16_t>(canon().BallIndex);
    ASSERT_GT(dotsOfFirst, 10);

    struct Case {
        std::int16_t member;
        std::int16_t shot;
        double speed;
    };
    // The first shot's first dot, one near its apex, the last shot's last dot.
    std::vector<Case> cases{{1, 1, 30}, {9, 1, 30}, {canon().BallIndex, 2, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        const std::optional<DotReadout> dot = readDot(canon(), c.member);
        ASSERT_TRUE(dot.has_value());
        EXPECT_EQ(dot->shot, c.shot);
        // Shots count from 1 and colours from 0.
        EXPECT_EQ(dot->color, c.shot - 1);
        // A shot's first dot stands at t = 0, so the tick is the distance from that dot: member 9
        // of the first shot is tick 8, which is 2 s at 250 ms a step.
        const int tick = c.member - (c.shot == 1 ? 1 : canon().ShotFirstBall + 1);
        EXPECT_NEAR(dot->t, tick * step, 1e-6);
        // Reckoned at the time the dot itself reports, so the tight tolerances below test the
        // formulas apart from the clock.
        const Expected e =
            textbook(c.speed, 45, canon().shots[static_cast<std::size_t>(c.shot) - 1].g, dot->t);
        EXPECT_NEAR(dot->x, e.x, 1e-9);
        EXPECT_NEAR(dot->z, e.z, 1e-9);
        EXPECT_NEAR(dot->vx, e.vx, 1e-9);
        EXPECT_NEAR(dot->vz, e.vz, 1e-9);
        EXPECT_NEAR(dot->v, std::hypot(e.vx, e.vz), 1e-9);
    }
}

TEST_F(DotReadouts, ReadInTheProgramsFrenchWithTheLocalesSeparator)
{
    scene.traceShots({30});
    // The fifth dot comes four steps of 250 ms after the first, hence the 1,00 s expected below;
    // vx is 30 · cos 45°, or 21,21.
    const std::optional<DotReadout> dot = readDot(canon(), 5);
    ASSERT_TRUE(dot.has_value());
    const std::string text = dotReadoutText(*dot, ",");
    EXPECT_EQ(text.substr(0, text.find('\n')), "Tir 1 (noir)");
    EXPECT_NE(text.find("t = 1,00 s"), std::string::npos) << text;
    EXPECT_NE(text.find("vx = 21,21 m.s-1"), std::string::npos) << text;
    EXPECT_NE(dotReadoutText(*dot, ".").find("t = 1.00 s"), std::string::npos);
}

// The third tick comes after the change but still ends a step of 250 ms, and only the fourth is
// short: the dots stand at 0, 0.25, 0.5 and 0.6 s. Multiplying the dot's rank by the current step
// would give 0.3 s.
TEST_F(DotReadouts, KeepEachDotsOwnTimeWhenTheStepChangesInFlight)
{
    scene.click(keys::kTrace);
    canon().launch.Vo = 30;
    scene.aim(9);
    scene.click(keys::kFeu);
    scene.tick();
    scene.tick();
    canon().launch.dt = 100;
    scene.tick();
    scene.tick();
    const std::optional<DotReadout> dot = readDot(canon(), 4);
    ASSERT_TRUE(dot.has_value());
    EXPECT_NEAR(dot->t, 0.250 + 0.250 + 0.100, 1e-6);
}

TEST_F(DotReadouts, ShowNothingForAnUndoneDotOrAFlyingUntracedBall)
{
    scene.traceShots({30});
    // Kept before the undo, so that the removed dot can still be asked for.
    const std::int16_t last = canon().BallIndex;
    scene.click(keys::kAnnuler);
    EXPECT_FALSE(readDot(canon(), last).has_value());

    // Tracing is still on after traceShots, so this click turns it off and the next ball flies
    // untraced.
    scene.click(keys::kTrace);
    canon().launch.Vo = 40;
    // Index 6 is 30 degrees, the angle given to the textbook below.
    scene.aim(6);
    scene.click(keys::kFeu);
    scene.tick();
    // Member 0 is the untraced ball. It can be read only once it has landed, and it then reports
    // shot 0.
    EXPECT_FALSE(readDot(canon(), 0).has_value()) << "still flying";
    scene.land();
    const std::optional<DotReadout> ball = readDot(canon(), 0);
    ASSERT_TRUE(ball.has_value());
    EXPECT_EQ(ball->shot, 0);
    EXPECT_NEAR(ball->vx, textbook(40, 30, canon().launch.g, ball->t).vx, 1e-9);
    EXPECT_EQ(dotReadoutText(*ball, ".").substr(0, 14), "Tir sans trace");
}

TEST_F(DotReadouts, FindTheNearestReadableDotUnderThePointer)
{
    scene.traceShots({30, 31});
    const std::int16_t first = 7;
    const ScenePoint centre = dotCentre(canon().boulet[first]);
    // The pointer is about 1.4 from the centre, well within the reach of 4; the next one is some
    // 67 away.
    EXPECT_EQ(dotUnder(canon(), {centre.x + 1, centre.z - 1}, 4), first);
    EXPECT_FALSE(dotUnder(canon(), {centre.x + 30, centre.z + 60}, 4).has_value());

    // The second shot's dots are found as well, and lost with its undo.
    const std::int16_t last = canon().BallIndex;
    // Kept before the undo, which takes the dot away but must leave this point free to be probed
    // again.
    const ScenePoint lastCentre = dotCentre(canon().boulet[last]);
    EXPECT_EQ(dotUnder(canon(), lastCentre, 4), last);
    scene.click(keys::kAnnuler);
    const std::optional<std::int16_t> after = dotUnder(canon(), lastCentre, 4);
    // Speeds of 30 and 31 lay the two arcs close together, so a dot of the first shot may be
    // within reach here. Only the undone shot's dots are ruled out.
    EXPECT_TRUE(!after.has_value() || *after < canon().ShotFirstBall + 1);

    // A hidden dot is not read.
    canon().boulet.edit(first).Visible = false;
    const std::optional<std::int16_t> hidden = dotUnder(canon(), centre, 4);
    // Another visible dot may answer at the same point, so only the hidden one is excluded.
    EXPECT_TRUE(!hidden.has_value() || *hidden != first);

    scene.click(keys::kEffacer);
    EXPECT_FALSE(dotUnder(canon(), centre, 4).has_value());
}

TEST_F(DotReadouts, ArrowsStandOnADotASecondAndChangesAreGTimesTheStepDownward)
{
    canon().launch.g = 1.62f;
    canon().launch.dt = 500;
    scene.traceShots({30, 45});
    // Two steps of 500 ms make the period: a velocity drawn for half of it.
    EXPECT_DOUBLE_EQ(arrowPeriod(canon()), 1000);
    EXPECT_DOUBLE_EQ(velocityScale(canon()), 0.5);
    EXPECT_DOUBLE_EQ(changeScale(canon()), 5);
    // With g = 1.62 and a step of 0.5 s the velocity changes by 0.81 m/s, drawn at 5 m for each
    // m/s: 4.05 m.
    const double expected = canon().launch.g * canon().launch.dt / 1000 * changeScale(canon());
    int changes = 0;
    for (std::int16_t member = 1; member <= canon().BallIndex; ++member) {
        SCOPED_TRACE(member);
        const DotReadout dot = *readDot(canon(), member);
        // Rounded to whole milliseconds first, so that small errors in the time don't spoil the
        // remainder. With steps of 500 ms, every other dot of a shot is a carrier, beginning with
        // its first.
        const bool carrier = std::fmod(std::round(dot.t * 1000), 1000) == 0;
        EXPECT_EQ(carriesArrows(canon(), member), carrier);
        const std::optional<Arrow> velocity = velocityArrow(canon(), member);
        // Must stop the test on a mismatch, because the arrow is dereferenced below.
        ASSERT_EQ(velocity.has_value(), carrier);
        if (!carrier) {
            EXPECT_FALSE(changeArrow(canon(), member).has_value());
            continue;
        }
        EXPECT_NEAR(velocity->head.x - velocity->tail.x, dot.vx * 0.5, 1e-9);
        EXPECT_NEAR(velocity->head.z - velocity->tail.z, dot.vz * 0.5, 1e-9);
        const auto [vx, vz] = *componentArrows(canon(), member);
        EXPECT_EQ(vx.kind, ArrowKind::HorizontalPart);
        EXPECT_EQ(vz.kind, ArrowKind::VerticalPart);
        // The two parts have to add up to the whole velocity, whichever of them is drawn first.
        EXPECT_NEAR(vx.head.x - vx.tail.x + (vz.head.x - vz.tail.x), dot.vx * 0.5, 1e-9);
        EXPECT_NEAR(vx.head.z - vx.tail.z + (vz.head.z - vz.tail.z), dot.vz * 0.5, 1e-9);
        EXPECT_EQ(vx.head.z, vx.tail.z) << "vx lies flat";
        EXPECT_EQ(vz.head.x, vz.tail.x) << "vz stands upright";
        const std::optional<Arrow> change = changeArrow(canon(), member);
        // A carrier may have no change arrow, so the arrows found are counted and the count is
        // checked after the loop; otherwise the test could pass without comparing one.
        if (change) {
            ++changes;
            EXPECT_EQ(change->tail.x, velocity->tail.x);
            EXPECT_NEAR(change->head.x - change->tail.x, 0, 1e-9);
            // The head lies below the tail, hence the minus sign, and there is no sideways part
            // because gravity changes vz alone.
            EXPECT_NEAR(change->head.z - change->tail.z, -expected, 1e-5);
            EXPECT_EQ(change->color, dot.color);
        }
    }
    EXPECT_GT(changes, 10);
    EXPECT_FALSE(velocityArrow(canon(), 0).has_value()) << "the untraced ball has none";
    // The legend states both scales: 10 m/s at 0.5 is 5 m, and 1 m/s at 5 is 5 m.
    EXPECT_EQ(arrowScaleText(canon(), ","),
              "Vitesse : 10 m.s-1 \u2194 5 m ; variation : 1 m.s-1 \u2194 5 m");
}

TEST_F(DotReadouts, TheBallInFlightCarriesItsVelocity)
{
    scene.traceShots({30});
    canon().launch.Vo = 40;
    // Tracing is still on from traceShots, so this ball leaves dots as it flies.
    scene.click(keys::kFeu);
    for (int tick = 0; tick < 3; ++tick) {
        scene.tick();
        SCOPED_TRACE(canon().BallIndex);
        // Holds at each tick, also when the newest dot isn't on a whole second: the ball in flight
        // has its arrow wherever it is.
        EXPECT_TRUE(velocityArrow(canon(), canon().BallIndex).has_value());
    }
    // Dots at 0, 0.25 and 0.5 s: the one of 0.25 s lost its arrow as the ball flew on.
    EXPECT_NEAR(readDot(canon(), canon().BallIndex)->t, 0.5, 1e-9);
    EXPECT_FALSE(carriesArrows(canon(), static_cast<std::int16_t>(canon().BallIndex - 1)));
}

// Whatever the step, a velocity ends before the next of its shot starts, and
// every change of velocity lies whole inside the scene, at one length.
TEST(VelocityArrows, NeverMeetAndChangesStayInsideTheScene)
{
    // From many close dots to a few distant ones, since the drawing scales depend on the step.
    for (const float step : {100.0f, 250.0f, 1000.0f, 2000.0f}) {
        SCOPED_TRACE(step);
        SceneDriver scene;
        Canon& canon = scene.canon();
        canon.launch.dt = step;
        scene.click(keys::kTrace);
        struct Shot {
            double speed;
            std::int16_t angleIndex;
        };
        for (const Shot shot : {Shot{30, 9}, Shot{45, 6}, Shot{40, 12}, Shot{60, 8}}) {
            scene.fireAndLand(shot.speed, shot.angleIndex);
        }
        // One list for each shot: arrows of different shots may cross, so only those within a shot
        // are compared.
        std::vector<std::vector<ArrowBox>> velocities(static_cast<std::size_t>(canon.ShotCount));
        std::vector<double> changeLengths;
        for (std::int16_t member = 1; member <= canon.BallIndex; ++member) {
            if (const std::optional<Arrow> arrow = velocityArrow(canon, member)) {
                // Shots count from 1, the lists from 0.
                const auto shot = static_cast<std::size_t>(readDot(canon, member)->shot - 1);
                velocities[shot].push_back(arrowBox(*arrow));
            }
            if (const std::optional<Arrow> change = changeArrow(canon, member)) {
                SCOPED_TRACE(member);
                const ArrowBox box = arrowBox(*change);
                EXPECT_GE(box.left, 0);
                EXPECT_GE(box.bottom, 0);
                EXPECT_LE(box.right, kSceneWidth);
                EXPECT_LE(box.top, kSceneHeight);
                // Tail minus head, so an arrow pointing down has a positive length.
                changeLengths.push_back(change->tail.z - change->head.z);
            }
        }
        for (const std::vector<ArrowBox>& boxes : velocities) {
            // Without several arrows in each shot, the pair check below would pass while proving
            // little.
            EXPECT_GE(boxes.size(), 3U);
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                // Compares every pair of the shot, beyond mere neighbours, since a rising arrow
                // could also reach one on the falling side.
                for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                    EXPECT_FALSE(boxes[i].meets(boxes[j])) << "arrows " << i << " and " << j;
                }
            }
        }
        // Must stop the test if too few were found: on an empty list the iterators below would
        // point at the end and couldn't be dereferenced.
        ASSERT_GE(changeLengths.size(), 8U);
        const auto [shortest, longest] =
            std::minmax_element(changeLengths.begin(), changeLengths.end());
        EXPECT_NEAR(*shortest, *longest, 1e-3) << "every change is as long";
        EXPECT_GT(*shortest, 15) << "long enough to read";
    }
}

TEST_F(DotReadouts, ReadAShotInAirOffItsIntegratedMotionWhereItsDotsStand)
{
    canon().launch.air = 1.2;
    scene.traceShots({50});
    const ScenePoint muzzle = muzzlePoint(canon());
    for (const std::int16_t member : {std::int16_t{2}, std::int16_t{12}}) {
        SCOPED_TRACE(member);
        const DotReadout dot = *readDot(canon(), member);
        const Shape& ball = canon().boulet[member];
        // The shape keeps its left and top edges. Adding the offset to the left and taking it from
        // the top gives the centre, which is then measured from the muzzle as the readout is.
        EXPECT_NEAR(dot.x, ball.Left + kBallOffset - muzzle.x, 1e-3);
        EXPECT_NEAR(dot.z, ball.Top - kBallOffset - muzzle.z, 1e-3);
        // The textbook has no air, so its constant vx is an upper bound for this shot.
        EXPECT_LT(dot.vx, textbook(50, 45, canon().launch.g, dot.t).vx) << "the air slows it";
    }
}

// For g = 9.81 the terms are g/2 = 4,91 and g/(2·vx²) = 9.81/900 = 0,0109; the slope at 45 degrees
// is 1,00. The minus sign expected is the typographic one, not a hyphen.
TEST(MotionEquations, WriteTheShotsNumbersToThreeFigures)
{
    struct Case {
        double g;
        const char* xOfT;
        const char* zOfT;
        const char* zOfX;
    };
    const std::vector<Case> cases{
        {9.81f, "x(t) = 21,2·t", "z(t) = −4,91·t² + 21,2·t", "z(x) = −0,0109·x² + 1,00·x"},
        {1.62f, "x(t) = 21,2·t", "z(t) = −0,810·t² + 21,2·t", "z(x) = −0,00180·x² + 1,00·x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.g);
        // The angle is in radians. Air isn't named here, so it keeps its default and the closed
        // forms exist.
        const Launch launch{
            .speed = 30, .angle = 45 * kPiAsTheProgramHasIt / 180, .g = c.g, .muzzle = {0, 0}};
        const std::optional<ClosedForms> closed = Motion(launch).equations();
        ASSERT_TRUE(closed) << "a shot without air has its equations";
        const MotionEquations equations = motionEquations(*closed, ",");
        EXPECT_EQ(equations.xOfT, c.xOfT);
        EXPECT_EQ(equations.zOfT, c.zOfT);
        EXPECT_EQ(equations.zOfX, c.zOfX);
    }
}

// 9.996 rounds up into the next power of ten and must then lose a decimal, giving 10.0 and not
// 10.00; 0.0999996 does the same below one. Trailing zeros stay, and 2.5e-5 is written out without
// an exponent.
TEST(MotionEquations, RoundToSignificantFiguresAcrossMagnitudes)
{
    struct Case {
        double value;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{141.42, "141"},
                                           {1, "1.00"},
                                           {9.996, "10.0"},
                                           {0.0999996, "0.100"},
                                           {0.0010904, "0.00109"},
                                           {2.5e-5, "0.0000250"}}) {
        EXPECT_EQ(significantText(c.value, 3, "."), c.text) << c.value;
    }
}

class MotionRows : public DotReadouts {
protected:
    // The cells of every row, split as a spreadsheet splits them.
    static std::vector<std::vector<std::string>> cells(const std::string& rows, char field,
                                                       const std::string& lineEnd)
    {
        std::vector<std::vector<std::string>> table;
        for (std::size_t start = 0; start < rows.size();) {
            // Each row, the last included, must end with lineEnd. Otherwise find returns npos and
            // the sum that sets the next start wraps round to the beginning of the text.
            const std::size_t end = rows.find(lineEnd, start);
            std::vector<std::string> row;
            std::stringstream line(rows.substr(start, end - start));
            // getline yields nothing for an empty cell at the end of a row, so such a row comes
            // out one cell short and fails the width check in the test.
            for (std::string cell; std::getline(line, cell, field);) {
                row.push_back(cell);
            }
            table.push_back(row);
            start = end + lineEnd.size();
        }
        return table;
    }
};

// Each row read back alone, in each dialect a spreadsheet is handed: its
// shot, its conditions and its motion, against the dot it stands for.
TEST_F(MotionRows, StandAloneAndReadBackAsNumbersInEveryDialect)
{
    // The first shot keeps the default mass and no air; both change before the second, so a row
    // that took its conditions from the current settings would be caught.
    scene.traceShots({30});
    canon().launch.mb = 5;
    canon().launch.air = 1.2;
    scene.traceShots({40});
    struct Case {
        RowLayout layout;
        std::string decimal;
        char field;
        std::string lineEnd;
    };
    // Where the decimal mark is a comma the CSV fields are parted by semicolons, or a number would
    // be split in two. CSV rows end in CR LF, tabbed ones in LF.
    for (const Case& c : std::vector<Case>{{RowLayout::Tabbed, ",", '\t', "\n"},
                                           {RowLayout::Csv, ",", ';', "\r\n"},
                                           {RowLayout::Csv, ".", ',', "\r\n"}}) {
        SCOPED_TRACE(c.decimal + c.field);
        const auto table = cells(motionRows(canon(), c.layout, c.decimal), c.field, c.lineEnd);
        EXPECT_EQ(table[0],
                  (std::vector<std::string>{"Tir", "Couleur", "Vo (m.s-1)", "α (°)", "g (m.s-2)",
                                            "m (g)", "ρ air (kg.m-3)", "t (s)", "x (m)", "z (m)",
                                            "vx (m.s-1)", "vz (m.s-1)", "v (m.s-1)"}));
        // Every dot but the one below the scene's bottom that ends each flight.
        ASSERT_EQ(table.size(), static_cast<std::size_t>(canon().BallIndex) - 2 + 1);
        // Row 0 is the header. The counter moves on only for dots that have a row, so it stays in
        // step past those left out.
        std::size_t line = 1;
        for (std::int16_t member = 1; member <= canon().BallIndex; ++member) {
            const DotReadout dot = *readPlacedBall(canon(), member);
            // The top edge is below the scene's bottom. Such a dot has no row, and it must be the
            // last of its shot.
            if (canon().boulet[member].Top < 0) {
                EXPECT_EQ(member, canon().shots.at(static_cast<std::size_t>(dot.shot - 1)).lastDot);
                continue;
            }
            const auto& row = table.at(line++);
            ASSERT_EQ(row.size(), 13U);
            EXPECT_EQ(row[0], std::to_string(dot.shot));
            // Colour 0 is "noir" and colour 1 "bleu marine", following the order of the shots.
            EXPECT_EQ(row[1], dot.shot == 1 ? "noir" : "bleu marine");
            const bool first = dot.shot == 1;
            // In the order of the columns from the third on, hence the column + 2 below. Masses
            // are in grams: 1 kg is 1000 and 5 kg is 5000.
            const std::vector<double> values{first ? 30.0 : 40.0,
                                             45,
                                             9.81,
                                             first ? 1000.0 : 5000.0,
                                             first ? 0 : 1.2,
                                             dot.t,
                                             dot.x,
                                             dot.z,
                                             dot.vx,
                                             dot.vz,
                                             dot.v};
            for (std::size_t column = 0; column < values.size(); ++column) {
                const std::optional<double> read = readNumber(row[column + 2], c.decimal);
                ASSERT_TRUE(read.has_value()) << row[column + 2];
                // The tolerance grows with the value, about 0.005 for 5000, and stays at 1e-6 near
                // zero, where a purely relative one would shrink to nothing.
                EXPECT_NEAR(*read, values[column], 1e-6 * (1 + std::abs(values[column])))
                    << table[0][column + 2];
            }
            // Only the first shot flew without air, so only its rows can be held against the
            // closed formulas.
            if (first) {
                const double t = dot.t;
                const double angle = kPiAsTheProgramHasIt / 4;
                EXPECT_NEAR(dot.x, std::cos(angle) * 30 * t, 1e-9);
                EXPECT_NEAR(dot.z, std::sin(angle) * 30 * t - 9.81 / 2 * t * t, 1e-5);
            }
        }
    }
}

TEST_F(MotionRows, LeaveOutTheUntracedBallAndKeepHiddenDots)
{
    scene.traceShots({30});
    // Counted before the untraced shot is fired, so that this shot can't enter into the expected
    // number.
    const std::int16_t dots = canon().BallIndex;
    for (std::int16_t member = 1; member <= dots; ++member) {
        // Hiding a dot takes it from the pointer's reach, but its row has to stay.
        canon().boulet.edit(member).Visible = false;
    }
    // Turns tracing off, as traceShots left it on.
    scene.click(keys::kTrace);
    scene.fireAndLand(40, 9);
    const std::string rows = motionRows(canon(), RowLayout::Tabbed, ".");
    // The header, and every dot but the last one, below the scene.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), dots);
}

class MotionCommands : public ::testing::Test {
protected:
    SceneDriver scene;
    Canon& canon() { return scene.canon(); }
    testing::FakeDataOut& dataOut() { return scene.program.dataOut; }
    void press(Key key, bool ctrl = false, bool shift = false)
    {
        // The fourth argument marks a key that is being held down; here it is false, so each call
        // counts as a new press.
        Canon_KeyDown(canon(), key, ctrl, false, shift);
    }
};

TEST_F(MotionCommands, VAndShiftVTurnTheArrowsOnAndOffEachOnItsOwn)
{
    press(Key::V);
    EXPECT_TRUE(canon().velocityArrowsShown);
    EXPECT_FALSE(canon().velocityChangesShown);
    press(Key::V, false, true);
    EXPECT_TRUE(canon().velocityChangesShown);
    press(Key::V);
    EXPECT_FALSE(canon().velocityArrowsShown);
    EXPECT_TRUE(canon().velocityChangesShown) << "the changes stay";
    // Calls the handler directly, because press can't report a held key.
    Canon_KeyDown(canon(), Key::V, false, true, false);
    EXPECT_FALSE(canon().velocityArrowsShown) << "a held key gives its command once";
}

TEST_F(MotionCommands, CopyAndSaveHandOverEveryRecordedDotOnlyOnceAShotIsRecorded)
{
    // Nothing recorded yet: the menu greys the entries, the keys say so in a line.
    const auto& shown = scene.program.messages.shown;
    press(Key::C, true);
    EXPECT_TRUE(canon().messageBoxOpen);
    // The message box stays open until the flag is cleared by hand, which has to happen before the
    // next key is pressed.
    canon().messageBoxOpen = false;
    press(Key::S, true);
    // One sum covers both ways out: neither the clipboard nor the save dialog was given anything.
    EXPECT_EQ(dataOut().copies + dataOut().offers, 0) << "nothing recorded yet";
    // Must stop the test if a message is missing, since both are indexed below.
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0].text, " Aucun tir tracé : il n'y a rien à copier.");
    EXPECT_EQ(shown[1].text, " Aucun tir tracé : il n'y a rien à enregistrer.");
    EXPECT_EQ(shown[1].title, "Pimo");
    EXPECT_FALSE(motionCommandEnabled(canon(), MotionCommand::CopyData));
    EXPECT_FALSE(motionCommandEnabled(canon(), MotionCommand::SaveData));
    canon().messageBoxOpen = false;

    scene.traceShots({30, 40});
    press(Key::C, true);
    EXPECT_EQ(dataOut().copies, 1);
    // One copy hands over the same dots twice, as tabbed text and as CSV.
    EXPECT_EQ(dataOut().copiedText, motionRows(canon(), RowLayout::Tabbed, "."));
    EXPECT_EQ(dataOut().copiedCsv, motionRows(canon(), RowLayout::Csv, "."));
    press(Key::S, true);
    EXPECT_EQ(dataOut().offers, 1);
    EXPECT_EQ(dataOut().offeredCsv, motionRows(canon(), RowLayout::Csv, "."));
    EXPECT_EQ(dataOut().offeredName, "tirs.csv");
}

// A spreadsheet reads ',' or '.' as a decimal mark, and no other: a locale's
// own mark (U+066B under ar_EG) becomes '.' in the data handed over.
TEST_F(MotionCommands, DataRowsTakeACommaOrAPointWhateverTheLocalesMark)
{
    scene.traceShots({30});
    struct Case {
        const char* locale;
        const char* data;
    };
    for (const Case c : {Case{".", "."}, Case{",", ","}, Case{"\u066B", "."}, Case{"", "."}}) {
        SCOPED_TRACE(c.locale);
        // Replaced between copies of the same shot, so the separator is looked up at each command
        // and not fixed when the shot was recorded.
        scene.program.locale = testing::FakeLocale(c.locale);
        press(Key::C, true);
        EXPECT_EQ(dataOut().copiedText, motionRows(canon(), RowLayout::Tabbed, c.data));
        EXPECT_EQ(dataOut().copiedCsv, motionRows(canon(), RowLayout::Csv, c.data));
        press(Key::S, true);
        EXPECT_EQ(dataOut().offeredCsv, motionRows(canon(), RowLayout::Csv, c.data));
    }
}

TEST_F(MotionCommands, DoNothingUnderTheHelpOrDuringADrag)
{
    constexpr MotionCommand kMotionCommands[] = {
        MotionCommand::VelocityArrows, MotionCommand::VelocityChanges, MotionCommand::CopyData,
        MotionCommand::SaveData, MotionCommand::PrintPlot};
    scene.traceShots({30});
    toggleHelp(canon());
    for (const MotionCommand command : kMotionCommands) {
        // Run straight away, without asking whether it is enabled, so the command itself has to
        // refuse. The results are checked together at the end.
        runMotionCommand(canon(), command);
    }
    // The help is closed before the drag begins, so the second loop tests the drag alone.
    closeHelp(canon());
    canon().DraggingVector = true;
    for (const MotionCommand command : kMotionCommands) {
        EXPECT_FALSE(motionCommandEnabled(canon(), command));
        runMotionCommand(canon(), command);
    }
    EXPECT_FALSE(canon().velocityArrowsShown || canon().velocityChangesShown);
    EXPECT_EQ(dataOut().copies + dataOut().offers, 0);
}

TEST_F(MotionCommands, TheMenuNamesTheKeysThatGiveItsCommands)
{
    // In the order of the menu's entries; "Maj" is the French name of the Shift key.
    const std::vector<std::string> expected{"V", "Maj+V", "M", "Ctrl+C", "Ctrl+S", "P", "."};
    // Must stop the test on a mismatch, since the loop indexes both lists.
    ASSERT_EQ(kSceneMenu.size(), expected.size());
    for (std::size_t i = 0; i < kSceneMenu.size(); ++i) {
        EXPECT_EQ(sceneKeyName(kSceneMenu[i].command), expected[i]) << kSceneMenu[i].place.title;
    }
    // Printing has a key but no entry among the seven above, so it is checked apart. The same
    // function also names the keys of clock commands.
    EXPECT_EQ(sceneKeyName(MotionCommand::PrintPlot), "Ctrl+P");
    EXPECT_EQ(sceneKeyName(ClockCommand::SlowMotion), "R");
}

TEST_F(MotionCommands, AFileThatCannotBeWrittenIsToldInFrenchAndChangesNothingElse)
{
    scene.traceShots({30});
    // Kept so that the checks at the end can show the recorded motion survives the failed save.
    const std::int16_t dots = canon().BallIndex;
    // Called directly with the file's name, so the test needs no real failure to write.
    dataFileNotWritten(canon(), "tirs.csv");
    ASSERT_EQ(scene.program.messages.shown.size(), 1U);
    EXPECT_EQ(scene.program.messages.shown[0].text,
              " Impossible d'enregistrer le fichier : tirs.csv");
    EXPECT_EQ(scene.program.messages.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(scene.program.messages.shown[0].title, "Pimo");
    EXPECT_TRUE(canon().messageBoxOpen);
    EXPECT_EQ(canon().BallIndex, dots);
    EXPECT_EQ(canon().ShotCount, 1);
}

}  // namespace
}  // namespace pimo
