// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Traced dots read on every part of the landscape a ball can fly over, for a
// pupil at the back of the class as for one with weak colour sight.

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include <QImage>
#include <QPainter>

#include "desktop/painting/windowless_painting.h"
#include "desktop_test_support.h"
#include "drawn_picture.h"
#include "fake_ports.h"
#include "range/canon.h"

namespace pimo::desktop {
namespace {

// A record holds five traced shots, coloured by the palette from its start.
constexpr std::int16_t kTracedShots = 5;

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(QColor color)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

double contrast(QColor a, QColor b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// A dot stands out where its colour or one of its rings differs enough from
// the ground around it, and its colour from the light ring that holds it.
TEST(TracedDots, StandOutOnEveryPartOfTheScene)
{
    testing::FakeProgram program;
    program.start();
    const Shape& dot = program.canon().boulet[0];
    ASSERT_TRUE(dot.Rim.has_value());
    const QColor outer = qColor(dot.Rim->outer);
    const QColor inner = qColor(dot.Rim->inner);
    const QImage scene =
        testing::drawnPicture(QStringLiteral(":/pictures/landscape.svg"), QSize(750, 425));
    ASSERT_FALSE(scene.isNull());
    for (std::int16_t shot = 1; shot <= kTracedShots; ++shot) {
        const QColor fill = qColor(paletteColor(static_cast<std::int16_t>(shot - 1)));
        EXPECT_GE(contrast(fill, inner), 3.0) << "shot " << shot << " against its rim";
        double worst = 21;
        QPoint worstAt;
        for (int y = 0; y < scene.height(); y += 3) {
            for (int x = 0; x < scene.width(); x += 3) {
                const QColor ground = scene.pixelColor(x, y);
                const double seen = std::max(
                    {contrast(fill, ground), contrast(outer, ground), contrast(inner, ground)});
                if (seen < worst) {
                    worst = seen;
                    worstAt = {x, y};
                }
            }
        }
        EXPECT_GE(worst, 3.0) << "shot " << shot << " at (" << worstAt.x() << ", " << worstAt.y()
                              << ") of the landscape";
    }
}

TEST(TracedDots, PaintTheirColourInsideTheirRim)
{
    PictureBox fond;
    fond.Scale(0, 425, 750, 0);
    const double scale = 3.6;
    const QSize pixels = (QSizeF(750, 425) * scale).toSize();
    const UnitMapping mapping(fond, QSizeF(pixels), scale);
    WindowlessPainter windowless(testing::sharedPictures());
    Shape dot;
    dot.Width = 100.0F / 15;
    dot.Height = dot.Width;
    dot.Left = 100;
    dot.Top = 200;
    dot.Visible = true;
    dot.FillColor = paletteColor(2);
    dot.BorderColor = dot.FillColor;
    dot.Rim = ShapeRim{};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        windowless.draw(painter, mapping, dot);
    }
    const QPoint centre =
        mapping.toPixels(dot.Left + dot.Width / 2, dot.Top - dot.Height / 2).toPoint();
    EXPECT_EQ(image.pixelColor(centre), qColor(dot.FillColor));
    // From the left edge to the centre: the dark ring, then the light one, then the colour.
    const std::array<QColor, 3> expected{qColor(colors::kBlack), qColor(colors::kWhite),
                                         qColor(dot.FillColor)};
    std::vector<std::size_t> crossed;
    for (int x = 0; x < centre.x(); ++x) {
        const QColor pixel = image.pixelColor(x, centre.y());
        for (std::size_t ring = 0; ring < expected.size(); ++ring) {
            const bool close = std::abs(pixel.red() - expected[ring].red()) +
                                   std::abs(pixel.green() - expected[ring].green()) +
                                   std::abs(pixel.blue() - expected[ring].blue()) <
                               96;
            if (pixel.alpha() >= 128 && close && (crossed.empty() || crossed.back() != ring)) {
                crossed.push_back(ring);
            }
        }
    }
    EXPECT_EQ(crossed, (std::vector<std::size_t>{0, 1, 2}));
}

}  // namespace
}  // namespace pimo::desktop
