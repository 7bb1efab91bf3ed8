// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The graph window as the front-end paints it from the plot's metres, on
// screens at scale 1 and at the 2.4 of a projector.

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QTest>

#include "aiming/angle.h"
#include "crowded_plots.h"
#include "desktop/painting/font_stand_ins.h"
#include "desktop/painting/unit_mapping.h"
#include "range/keys.h"
#include "recorded_shots.h"
#include "running_program.h"

namespace pimo::desktop {
namespace {

// The program with shots on record, its graph window opened by the key.
struct OpenGraphs {
    // The shots put on record by hand, with the key enabled as a landing leaves it.
    OpenGraphs(QSize screen, const std::vector<testing::RecordedShot>& shots)
        : OpenGraphs(screen, [&shots](RunningProgram& program) {
              testing::recordShots(program.canon(), shots);
              program.canon().Toolbar1.button(keys::kGraphes).Enabled = true;
              program.session.settle();
          })
    {
    }
    // The shots left on record by what `beforehand` does on the running program.
    OpenGraphs(QSize screen, const std::function<void(RunningProgram&)>& beforehand)
        : program(screen)
    {
        beforehand(program);
        QTest::mouseClick(&program.button(keys::kGraphes), Qt::LeftButton);
        plot = dynamic_cast<PictureBoxView*>(
            program.view().findChild<QWidget*>(QStringLiteral("graph")));
    }

    // Closes the window, puts `shots` on record in the field `g` and opens it again.
    void replot(float g, const std::vector<testing::RecordedShot>& shots)
    {
        QTest::mouseClick(&program.button(keys::kGraphes), Qt::LeftButton);
        program.canon().g = g;
        testing::recordShots(program.canon(), shots);
        QTest::mouseClick(&program.button(keys::kGraphes), Qt::LeftButton);
    }

    [[nodiscard]] double scale() const { return program.frame->viewport().scale(); }
    // Where a point of the plot, in metres, falls in the plot widget.
    [[nodiscard]] QPointF pixel(double x, double z) const
    {
        const QPoint origin = plot->insideOrigin();
        const QSize inside = plot->size() - QSize(2 * origin.x(), 2 * origin.y());
        return UnitMapping(program.app.canon.graph, QSizeF(inside), scale()).toPixels(x, z) +
               QPointF(origin);
    }

    RunningProgram program;
    PictureBoxView* plot = nullptr;
};

// How much of `color` a pixel shows over the white plot, when all its
// channels agree on one coverage; 0 when they do not.
double coverage(QColor pixel, Color color)
{
    const std::array<std::pair<int, int>, 3> channels{
        {{pixel.red(), color.red}, {pixel.green(), color.green}, {pixel.blue(), color.blue}}};
    double least = 1;
    double most = 0;
    for (const auto& [shown, ink] : channels) {
        const double share = (255.0 - shown) / (255.0 - ink);
        least = std::min(least, share);
        most = std::max(most, share);
    }
    return most - least < 0.15 ? least : 0;
}

// The strongest show of `color` around `centre`.
double strongestAround(const QImage& image, QPointF centre, double radius, Color color)
{
    double strongest = 0;
    for (int y = static_cast<int>(centre.y() - radius); y <= static_cast<int>(centre.y() + radius);
         ++y) {
        for (int x = static_cast<int>(centre.x() - radius);
             x <= static_cast<int>(centre.x() + radius); ++x) {
            if (image.rect().contains(x, y)) {
                strongest = std::max(strongest, coverage(image.pixelColor(x, y), color));
            }
        }
    }
    return strongest;
}

// Leaves the whole frame in the build folder, to be looked at.
void saveScreenshot(const OpenGraphs& graphs, const char* name)
{
    const QString folder = QStringLiteral(PIMO_TEST_OUTPUT_DIR);
    QDir().mkpath(folder);
    const QSize screen = graphs.program.frame->size();
    graphs.program.frame->grab().toImage().save(
        folder +
        QStringLiteral("/graph-window-%1-%2.png")
            .arg(QString::fromStdString(testing::screenName(screen)), QLatin1String(name)));
}

class GraphWindowOnScreen : public ::testing::TestWithParam<QSize> {};

// Each of the two recorded shots' curves shows in its own colour along its
// way, and nowhere near there in the other's.
void expectBothCurvesInTheirColours(const OpenGraphs& graphs)
{
    ASSERT_NE(graphs.plot, nullptr);
    ASSERT_TRUE(graphs.plot->isVisible());
    const QImage image = graphs.plot->grab().toImage();
    const Canon& canon = graphs.program.app.canon;
    ASSERT_EQ(canon.ShotCount, 2);
    const double radius = std::max(1.5, graphs.scale());
    for (std::size_t shot = 1; shot <= 2; ++shot) {
        const Color own = paletteColor(static_cast<std::int16_t>(shot - 1));
        const Color other = paletteColor(static_cast<std::int16_t>(2 - shot));
        const double alpha = canon.ShotAlpha[shot];
        const double speed = canon.ShotVo[shot];
        const double range = canon.ShotRange[shot];
        for (const double share : {0.2, 0.35, 0.5, 0.65, 0.8}) {
            const double x = share * range;
            const double z = 4 * canon.ShotHeight[shot] * share * (1 - share);
            ASSERT_NEAR(
                z,
                x * std::tan(alpha) - canon.g * x * x / (2 * std::pow(std::cos(alpha) * speed, 2)),
                1e-3);
            const QPointF at = graphs.pixel(x, z);
            ASSERT_TRUE(QRectF(graphs.plot->rect()).contains(at));
            EXPECT_GT(strongestAround(image, at, radius, own), 0.4)
                << "shot " << shot << " at " << share << " of its range";
            EXPECT_LT(strongestAround(image, at, radius, other), 0.2)
                << "shot " << shot << " at " << share << " of its range";
        }
    }
}

TEST_P(GraphWindowOnScreen, PaintsBothCurvesInTheirColoursInsideThePlot)
{
    expectBothCurvesInTheirColours(OpenGraphs(GetParam(), {{50, 30}, {50, 60}}));
}

// Closing the window gives back the image the plot was painted from.
TEST_P(GraphWindowOnScreen, HoldsNoImageOnceClosed)
{
    OpenGraphs graphs(GetParam(), {{200, 45}, {200, 40}});
    (void)graphs.plot->grab();
    EXPECT_GT(graphs.plot->keptImageBytes(), 0);
    QTest::mouseClick(&graphs.program.button("Graphes"), Qt::LeftButton);
    ASSERT_FALSE(graphs.plot->isVisible());
    EXPECT_EQ(graphs.plot->keptImageBytes(), 0);
}

void click(RunningProgram& program, std::string_view key)
{
    ASSERT_TRUE(program.button(key).isEnabled()) << key;
    QTest::mouseClick(&program.button(key), Qt::LeftButton);
}

// The pupil's way to the plot: "Trace", the cannon turned, "Feu" and the
// flight's ticks twice, then "Graphes", each a click on the toolbar's widgets.
TEST_P(GraphWindowOnScreen, PlotsTheTracedShotsFiredThroughTheToolbar)
{
    OpenGraphs graphs(GetParam(), [](RunningProgram& program) {
        const Canon& canon = program.canon();
        click(program, keys::kTrace);
        for (const std::int16_t angleIndex : {6, 9}) {
            program.canon().AngleIndex = angleIndex;
            ApplyAngle(program.canon());
            program.session.settle();
            click(program, keys::kFeu);
            ASSERT_TRUE(canon.TimeB.Enabled) << "the shot was refused";
            for (int tick = 0; tick < 500 && canon.TimeB.Enabled; ++tick) {
                program.session.timers().tick(kTimeB);
            }
            ASSERT_FALSE(canon.TimeB.Enabled) << "the flight never ended";
        }
        ASSERT_EQ(canon.LegendLines, 2);
    });
    saveScreenshot(graphs, "fired-through-the-toolbar");
    EXPECT_TRUE(graphs.program.button(keys::kGraphes).isChecked());
    EXPECT_FALSE(graphs.program.button(keys::kFeu).isEnabled());
    expectBothCurvesInTheirColours(graphs);
}

// The tables and the equations, measured with the real fonts at the screen's
// scale, stand where the plot would otherwise stay white.
TEST_P(GraphWindowOnScreen, TableOfNumbersCoversNothingOfThePlot)
{
    struct Record {
        const char* name;
        std::vector<testing::RecordedShot> shots;
    };
    const Record records[] = {
        {"two-shots", {{50, 30}, {50, 60}}},
        {"five-shots", {{30, 5}, {80, 20}, {120, 45}, {200, 70}, {60, 85}}},
    };
    for (const Record& record : records) {
        const std::vector<testing::RecordedShot>& shots = record.shots;
        OpenGraphs graphs(GetParam(), shots);
        saveScreenshot(graphs, record.name);
        Canon& canon = graphs.program.canon();
        // The tables and the equations are the last of the texts, the table of
        // numbers first, and nothing is drawn after them.
        const KeptDrawing drawing = canon.graph.drawing();
        const auto& printed = drawing.texts();
        const auto first =
            std::find_if(printed.begin(), printed.end(),
                         [](const PrintedText& text) { return text.text == "portée"; });
        ASSERT_NE(first, printed.end());
        const auto tableStart = static_cast<std::size_t>(first - printed.begin());

        std::vector<QRectF> cells;
        for (std::size_t cell = tableStart; cell < printed.size(); ++cell) {
            const PrintedText& text = printed[cell];
            const QSizeF size =
                QFontMetricsF(standInFont(text.font)).size(0, standInText(text.text, text.font)) *
                graphs.scale();
            cells.emplace_back(graphs.pixel(text.x, text.y), size);
        }

        // The same plot without its tables and equations.
        PictureBox& graph = canon.graph;
        graph.Cls();
        std::size_t texts = 0;
        drawing.visit(
            [&](const DrawnLine& line) {
                ASSERT_LE(texts, tableStart) << "a line drawn after the table";
                graph.DrawLine(line.x1, line.y1, line.x2, line.y2, line.color);
            },
            [&](const PrintedText& text) {
                if (texts++ < tableStart) {
                    graph.CurrentX = text.x;
                    graph.CurrentY = text.y;
                    graph.Print(text.text, graphs.program.metrics);
                }
            });
        graphs.program.session.settle();
        const QImage bare = graphs.plot->grab().toImage();
        for (const QRectF& cell : cells) {
            const QRect area = cell.toAlignedRect().adjusted(-1, -1, 1, 1);
            ASSERT_TRUE(bare.rect().contains(area));
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    ASSERT_EQ(bare.pixelColor(x, y), qColor(colors::kWindow))
                        << record.name << " at (" << x << ", " << y << ")";
                }
            }
        }
    }
}

class CrowdedGraphOnScreen : public ::testing::TestWithParam<QSize> {};

// The longest plot the dialogs can make in every band of the step tables,
// with its numbers measured in the real fonts at the screen's scale.
TEST_P(CrowdedGraphOnScreen, KeepsTheNumbersOfAnAxisClearOfEachOther)
{
    OpenGraphs graphs(GetParam(), {{30, 45}});
    for (const testing::PlotLength length :
         {testing::PlotLength::Width, testing::PlotLength::Height}) {
        for (const testing::FieldShot& shot : testing::crowdedPlots(length)) {
            graphs.replot(shot.g, {shot.shot});
            ASSERT_TRUE(graphs.plot->isVisible());
            const PictureBox& graph = graphs.program.canon().graph;
            std::vector<QRectF> boxes;
            for (const PrintedText& text : testing::axisNumbers(graph, length)) {
                const QSizeF size = QFontMetricsF(standInFont(text.font))
                                        .size(0, standInText(text.text, text.font)) *
                                    graphs.scale();
                boxes.emplace_back(graphs.pixel(text.x, text.y), size);
            }
            ASSERT_GE(boxes.size(), 2U);
            for (std::size_t i = 0; i + 1 < boxes.size(); ++i) {
                EXPECT_FALSE(boxes[i].intersects(boxes[i + 1]))
                    << "numbers " << i + 1 << " and " << i + 2 << " of the plot for g " << shot.g
                    << ", " << shot.shot.vo << " m/s at " << shot.shot.degrees << " degrees";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CrowdedGraphOnScreen,
                         ::testing::Values(QSize(800, 600), QSize(1920, 1440)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return testing::screenName(info.param);
                         });

INSTANTIATE_TEST_SUITE_P(Screens, GraphWindowOnScreen,
                         ::testing::Values(QSize(800, 600), QSize(1024, 768), QSize(1920, 1440)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return testing::screenName(info.param);
                         });

}  // namespace
}  // namespace pimo::desktop
