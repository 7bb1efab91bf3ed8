// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Picture boxes as their views paint them: a canvas without a scale of its own
// keeps what it holds in place as it grows, and a kept drawing shows every
// change at every scale as if it were drawn on the screen itself.

#include "desktop/views/picture_box_view.h"

#include <functional>
#include <gtest/gtest.h>

#include <QPainter>

#include "desktop/painting/qt_text_metrics.h"
#include "desktop_test_support.h"
#include "fake_ports.h"

namespace pimo::desktop {
namespace {

Viewport viewportAt(double scale)
{
    return Viewport::fit(QSizeF(800, 600), QSizeF(800, 600) * scale);
}

QImage shown(PictureBoxView& view)
{
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle holding every pixel of `color`.
QRect boundsOf(const QImage& image, const QColor& color)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

void showSwatch(Shape& swatch, float top, Color color)
{
    swatch.Left = 100;
    swatch.Top = top;
    swatch.FillColor = color;
    swatch.BorderColor = color;
    swatch.Visible = true;
}

class PictureBoxes : public ::testing::TestWithParam<double> {
protected:
    PictureBoxes() { program.start(); }

    testing::FakeProgram program;
    QtTextMetrics metrics;
    WindowlessPainter windowless{testing::sharedPictures()};
};

// The legend grows by 500 twips for each line after the first; its lines and
// swatches are placed in twips from its top.
TEST_P(PictureBoxes, LegendGrowsWithoutMovingWhatItHolds)
{
    const double scale = GetParam();
    Canon& canon = program.canon();
    PictureBox& legend = canon.Legende;
    PictureBoxView view(legend, windowless, nullptr);
    const Color firstShot = paletteColor(1);
    const Color thirdShot = paletteColor(3);
    legend.ForeColor = firstShot;
    legend.CurrentX = 300;
    legend.CurrentY = 180;
    legend.Print("Vo = 30 m/s ; a = 45°", metrics);
    showSwatch(canon.bouletlegend.Load(1), 250, firstShot);
    view.sync(viewportAt(scale));
    const QImage oneLine = shown(view);
    ASSERT_FALSE(boundsOf(oneLine, qColor(firstShot)).isEmpty());

    legend.Height += 500 + 1000;
    showSwatch(canon.bouletlegend.Load(3), 1250, thirdShot);
    view.sync(viewportAt(scale));
    const QImage threeLines = shown(view);

    ASSERT_GT(threeLines.height(), oneLine.height());
    EXPECT_EQ(threeLines.copy(oneLine.rect()), oneLine) << "the first line stays where it was";
    EXPECT_NEAR(boundsOf(threeLines, qColor(thirdShot)).top(), 1250 / 15.0 * scale, 1.5)
        << "1250 twips down, at 15 twips a pixel";
}

// Lines and a text kept in `graph`, in metres, each step changing them or the scale.
TEST(KeptDrawing, ShowsEveryChangeAsIfDrawnOnTheScreen)
{
    testing::FakeProgram program;
    program.start();
    const QtTextMetrics metrics;
    WindowlessPainter windowless(testing::sharedPictures());
    PictureBox& graph = program.canon().graph;
    graph.Scale(-5, 105, 105, -5);
    PictureBoxView view(graph, windowless, nullptr);

    struct Step {
        const char* what;
        double scale;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"a first line", 1, [&] { graph.DrawLine(0, 0, 100, 60, colors::kRed); }},
        {"a larger scale", 2.4, [] {}},
        {"a second line and a text", 2.4,
         [&] {
             graph.DrawLine(0, 60, 100, 0, colors::kBlue);
             graph.CurrentX = 40;
             graph.CurrentY = 90;
             graph.Print("50 m", metrics);
         }},
        {"a line across both, drawn onto the kept image", 2.4,
         [&] { graph.DrawLine(50, -5, 50, 105, colors::kBlack); }},
        {"a text over the lines", 2.4,
         [&] {
             graph.CurrentX = 45;
             graph.CurrentY = 35;
             graph.Print("100 m", metrics);
         }},
        {"a cleared drawing", 2.4, [&] { graph.Cls(); }},
        {"a line at the largest scale", 3.6, [&] { graph.DrawLine(10, 10, 90, 90, colors::kRed); }},
    };
    for (const Step& step : steps) {
        step.change();
        view.sync(viewportAt(step.scale));
        const QRect inside =
            view.rect().adjusted(view.insideOrigin().x(), view.insideOrigin().y(),
                                 -view.insideOrigin().x(), -view.insideOrigin().y());
        QImage drawn(inside.size(), QImage::Format_RGB32);
        {
            QPainter painter(&drawn);
            windowless.drawBackground(painter, graph, QSizeF(inside.size()), step.scale);
            windowless.drawKeptDrawing(
                painter, UnitMapping(graph, QSizeF(inside.size()), step.scale), graph);
        }
        EXPECT_EQ(shown(view).copy(inside), drawn) << "after " << step.what;
        EXPECT_EQ(view.keptImageBytes() == 0, graph.drawing().empty())
            << "an image is kept only for a drawing, after " << step.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, PictureBoxes, ::testing::Values(1.0, 2.4, 3.6),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return "Scale" + std::to_string(static_cast<int>(info.param * 10));
                         });

}  // namespace
}  // namespace pimo::desktop
