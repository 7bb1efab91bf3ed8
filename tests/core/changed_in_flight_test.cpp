// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>
#include <cstddef>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "range/constants.h"
#include "range/keys.h"
#include "range/muzzle_table.h"
#include "results/dot_readout.h"
#include "results/motion_rows.h"
#include "results/shot_table.h"
#include "scene_driver.h"
#include "ui/number_text.h"

namespace pimo {
namespace {

// One stretch of the flight: from `from` seconds on, the ball flew these
// conditions, reckoned here by hand from the cannon position's muzzle.
struct Stretch {
    // Inclusive: a dot drawn exactly at this time already belongs to the stretch.
    double from;
    double speed;
    // Counts steps of 5 degrees: 9 is 45° and 12 is 60°. It also indexes the muzzle tables.
    std::int16_t angleIndex;

    // The short value of pi matters. With a fuller one, x at 45° and 50 m/s would shift by about
    // 2.3e-5 m per second of flight, beyond the 1e-6 tolerance of the tests.
    [[nodiscard]] double angle() const { return angleIndex * 5 * 3.14159 / 180; }
    // Time runs from the launch, not from the start of the stretch, so a change moves the ball
    // onto another whole trajectory. At t = 2 s, x goes from about 70.7 m at 45° to about 50 m at
    // 60°.
    [[nodiscard]] double x(double t) const { return std::cos(angle()) * speed * t; }
    [[nodiscard]] double z(double t) const
    {
        return std::sin(angle()) * speed * t - 0.5 * static_cast<double>(kEarthField) * t * t;
    }
};

// A traced shot fired at 50 m/s and 45°, turned to 60° by the angle dialog
// 2 s into its flight, slowed to 40 m/s at 3 s and its step made 100 ms then,
// which alone changes nothing.
class ChangedInFlight : public ::testing::Test {
protected:
    ChangedInFlight()
    {
        scene.click(keys::kTrace);
        canon().launch.Vo = 50;
        scene.aim(9);
        scene.click(keys::kFeu);
        // Eight steps of 0.25 s bring the flight to 2 s; the four after the turn bring it to 3 s.
        ticks(8);
        scene.aim(12);
        ticks(4);
        // Speed and step change between the same two ticks, so both take effect at 3 s.
        canon().launch.Vo = 40;
        canon().launch.dt = 100;
        scene.land();
    }

    void ticks(int count)
    {
        for (int i = 0; i < count; ++i) {
            scene.tick();
        }
    }

    static const Stretch& stretchAt(double t)
    {
        // A time equal to a change belongs to the new stretch. The small margin keeps rounding in
        // a summed t from putting such a dot in the old one.
        return t < 2 - 1e-9 ? kStretches[0] : t < 3 - 1e-9 ? kStretches[1] : kStretches[2];
    }

    Canon& canon() { return scene.canon(); }
    testing::SceneDriver scene;
    // Has to agree with the constructor's aims, speeds and tick counts; changing one means
    // changing the other.
    static constexpr std::array<Stretch, 3> kStretches{{{0, 50, 9}, {2, 50, 12}, {3, 40, 12}}};
};

TEST_F(ChangedInFlight, EachDotTellsWhereItWasDrawnAndWithWhat)
{
    const RecordedShot& shot = canon().shots.at(0);
    double t = 0;
    // lastDot is itself a dot of the shot, hence the inclusive bound.
    for (std::int16_t member = shot.firstDot; member <= shot.lastDot; ++member) {
        SCOPED_TRACE(member);
        const Stretch& stretch = stretchAt(t);
        const DotReadout dot = *readPlacedBall(canon(), member);
        EXPECT_NEAR(dot.t, t, 1e-9);
        EXPECT_NEAR(dot.x, stretch.x(t), 1e-6);
        EXPECT_NEAR(dot.z, stretch.z(t), 1e-4);
        EXPECT_EQ(dot.settings.Vo, stretch.speed);
        EXPECT_NEAR(degreesOf(dot.settings.alpha), stretch.angleIndex * 5, 1e-9);
        // The dot stands there on the scene, from the muzzle it was launched from.
        const auto index = static_cast<std::size_t>(stretch.angleIndex);
        const Shape& ball = canon().boulet[member];
        // Takes the ball offset and the muzzle's place off the shape's position, which leaves the
        // distance flown. The muzzle is that of the stretch's angle: from 2 s on, the one for
        // index 12, although the shot was fired at index 9. Top grows upwards, as z does.
        EXPECT_NEAR(ball.Left + kBallOffset - kMuzzleTableX.at(index), stretch.x(t), 1e-3);
        EXPECT_NEAR(ball.Top - kBallOffset - kMuzzleTableZ.at(index), stretch.z(t), 1e-3);
        const ScenePoint centre = dotCentre(ball);
        // Dots with a negative Top are not asked for a tip.
        if (canon().boulet[member].Top >= 0) {
            const std::optional<std::string> tip = dotTipAt(canon(), centre);
            ASSERT_TRUE(tip.has_value());
            EXPECT_NE(tip->find("x = " + fixedNumberText(stretch.x(t), 2, ".") + " m"),
                      std::string::npos)
                << *tip;
        }
        // Follows the step in force: 0.25 s up to 3 s, then 0.1 s.
        t += t < 3 - 1e-9 ? 0.25 : 0.1;
    }
}

TEST_F(ChangedInFlight, RecordsItsTwoChangesButNotTheStep)
{
    const std::vector<InFlightChange>& changes = canon().shots.at(0).changes;
    // The step changed together with the speed, so it must not add a third entry. ASSERT guards
    // the indexing below.
    ASSERT_EQ(changes.size(), 2U);
    // Exact equality holds because 0.25 and its multiples have exact binary values.
    EXPECT_EQ(changes[0].t, 2);
    EXPECT_NEAR(degreesOf(changes[0].settings.alpha), 60, 1e-9);
    EXPECT_EQ(changes[1].t, 3);
    EXPECT_EQ(changes[1].settings.Vo, 40);

    std::string legend;
    for (const PrintedText& text : canon().Legende.drawing().texts()) {
        // The bars between pieces let the search below match one whole piece rather than part of a
        // longer one.
        legend += text.text + "|";
    }
    EXPECT_NE(legend.find("|modifié en vol à t = 2.00 s|"), std::string::npos) << legend;
}

TEST_F(ChangedInFlight, EachRowCarriesTheConditionsOfItsStretch)
{
    std::stringstream rows(motionRows(canon(), RowLayout::Tabbed, "."));
    std::string line;
    std::getline(rows, line);  // the header
    for (; std::getline(rows, line);) {
        std::vector<double> cells;
        std::stringstream fields(line);
        std::size_t column = 0;
        for (std::string cell; std::getline(fields, cell, '\t'); ++column) {
            // Skipping this column shifts the later ones down by one: column 2 becomes cells[1],
            // the speed, and column 7 becomes cells[6], the time.
            if (column != 1) {  // the colour's name
                cells.push_back(readNumber(cell, ".").value());
            }
        }
        ASSERT_EQ(cells.size(), 12U) << line;
        const double t = cells[6];
        const Stretch& stretch = stretchAt(t);
        EXPECT_EQ(cells[1], stretch.speed) << line;
        EXPECT_NEAR(cells[2], stretch.angleIndex * 5, 1e-9) << line;
        EXPECT_NEAR(cells[7], stretch.x(t), 1e-6) << line;
        EXPECT_NEAR(cells[8], stretch.z(t), 1e-4) << line;
    }
}

TEST_F(ChangedInFlight, TheGraphDrawsThePathInPiecesAndTheTableTellsTheChanges)
{
    scene.click(keys::kGraphes);
    ASSERT_TRUE(canon().Graphefond.Visible);
    std::size_t ends = 0;
    for (const DrawnLine& line : canon().graph.drawing().lines()) {
        // Keeps sloping lines in the first shot's colour; exactly horizontal or vertical ones are
        // passed over.
        if (line.color != paletteColor(0) || line.x1 == line.x2 || line.y1 == line.y2) {
            continue;
        }
        // Each end of a chord lies on the stretch its time falls in.
        for (const auto& [x, z] : {std::pair{line.x1, line.y1}, std::pair{line.x2, line.y2}}) {
            bool onAStretch = false;
            for (std::size_t i = 0; i < kStretches.size(); ++i) {
                const Stretch& stretch = kStretches.at(i);
                // Inverts x(t) to find when the ball would be at this x on the stretch. The time
                // alone does not settle it: x = 50 m gives 2 s on the second stretch but also 1.41
                // s on the first, so the height has to agree too, about 67 m against 40 m.
                const double t = x / (std::cos(stretch.angle()) * stretch.speed);
                // The last stretch has no successor, so a huge time stands for its open end.
                const double until = i + 1 < kStretches.size() ? kStretches.at(i + 1).from : 1e9;
                onAStretch = onAStretch || (t >= stretch.from - 1e-6 && t <= until + 1e-6 &&
                                            std::abs(stretch.z(t) - z) < 1e-3);
            }
            EXPECT_TRUE(onAStretch) << x << ", " << z;
            ++ends;
        }
    }
    // Each chord counts twice, so more than fifty must have been checked; without this the loop
    // could pass by skipping every line.
    EXPECT_GT(ends, 100U);

    std::string texts;
    for (const PrintedText& text : canon().graph.drawing().texts()) {
        texts += text.text + "|";
    }
    // Matching consecutive pieces ties the speed, angle and gravity to this very change, not to
    // another row of the table.
    EXPECT_NE(texts.find("|modifié en vol à t = 2.00 s|50|60|9.81|"), std::string::npos) << texts;
    EXPECT_NE(texts.find("|modifié en vol à t = 3.00 s|40|60|"), std::string::npos) << texts;
    EXPECT_NE(shotTableText(canon()).find("1 (noir) modifié en vol à t = 3.00 s\t40\t60\t"),
              std::string::npos);
}

}  // namespace
}  // namespace pimo
