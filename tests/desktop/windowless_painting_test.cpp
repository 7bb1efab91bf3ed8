// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windowless controls as the scene paints them.

#include "desktop/painting/windowless_painting.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "desktop_test_support.h"

namespace pimo::desktop {
namespace {

// The smallest rectangle holding every pixel painted at all.
QRect inkBounds(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() > 0) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

struct DotCase {
    const char* name;
    double scale;
    int side;  // pixels
};

class DotsOfAShot : public ::testing::TestWithParam<DotCase> {};

// A dot of 100 twips is 6.67 layout pixels: 7 pixels at 1, 8.53 so 9 at 1.28,
// 12 at 1.8. Flight puts dots at any fraction of a unit.
TEST_P(DotsOfAShot, PaintAtOneSizeWhereverTheyStand)
{
    const DotCase c = GetParam();
    PictureBox fond;
    fond.Scale(0, 425, 750, 0);
    const QSize pixels = (QSizeF(750, 425) * c.scale).toSize();
    const UnitMapping mapping(fond, QSizeF(pixels), c.scale);
    WindowlessPainter windowless(testing::sharedPictures());
    Shape dot;
    dot.Width = 100.0F / 15;
    dot.Height = dot.Width;
    dot.Visible = true;
    for (int i = 0; i < 40; ++i) {
        dot.Left = 100 + static_cast<float>(i) * 0.37F;
        dot.Top = 200 + static_cast<float>(i) * 0.23F;
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            windowless.draw(painter, mapping, dot);
        }
        EXPECT_EQ(inkBounds(image).size(), QSize(c.side, c.side))
            << "dot at (" << dot.Left << ", " << dot.Top << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, DotsOfAShot,
                         ::testing::Values(DotCase{"Scale1", 1, 7}, DotCase{"Scale1_28", 1.28, 9},
                                           DotCase{"Scale1_8", 1.8, 12}),
                         [](const ::testing::TestParamInfo<DotCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace pimo::desktop
