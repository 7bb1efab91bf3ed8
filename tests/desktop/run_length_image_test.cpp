// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An opaque picture kept in runs gives back exactly its pixels, whole or
// repainted an area at a time.

#include "desktop/painting/run_length_image.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>

#include <QImage>
#include <QPainter>
#include <QRegion>

#include "desktop/painting/picture_files.h"
#include "desktop/painting/picture_library.h"

namespace pimo::desktop {
namespace {

// Packs test pictures and one real landscape into a RunLengthImage and checks what comes back
// against plain Qt drawing. patterned() makes a source picture, and painted() runs a drawing
// function on a fresh canvas. Each case goes through painted() twice, once with the original drawn
// under a clip and once with the packed picture given the same area. The two canvases are compared
// whole, so a pixel painted outside the area fails the case just as a wrong one inside does.
enum class Pattern { Flat, Gradient, Noise, Stripes };

QImage patterned(QSize size, Pattern pattern)
{
    QImage image(size, QImage::Format_RGB32);
    // The seed is fixed, so the noise is the same on each run and a failure can be repeated.
    std::mt19937 random(7);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            QRgb colour = qRgb(90, 160, 220);
            switch (pattern) {
                case Pattern::Flat:
                    break;
                case Pattern::Gradient:
                    // Blue changes every 7 pixels, so a row 64 wide holds ten runs, the last a
                    // single pixel (x = 63).
                    colour = qRgb(y % 256, 200, (x / 7) % 256);
                    break;
                case Pattern::Noise:
                    // Neighbours are seldom alike here, which leaves runs of about one pixel: the
                    // hardest picture to pack.
                    colour =
                        qRgb(static_cast<int>(random() % 256), 0, static_cast<int>(random() % 256));
                    break;
                case Pattern::Stripes:
                    colour = (x + y) % 3 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
                    break;
            }
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

struct PackCase {
    const char* name;
    // In device pixels: 80 x 60 at a ratio of 2 covers 40 x 30 of the painter's logical pixels.
    QSize size;
    Pattern pattern;
    qreal pixelRatio;
    // In the painter's logical pixels, on whole device pixels; the picture's corner at (4, 2).
    QRegion area;
};

QImage painted(QSize device, qreal ratio, const std::function<void(QPainter&)>& paint)
{
    QImage canvas(device, QImage::Format_RGB32);
    // Set before the painter is opened, so that it works in logical pixels from its first call.
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::magenta);
    QPainter painter(&canvas);
    paint(painter);
    return canvas;
}

TEST(RunLengthImage, GivesBackExactlyThePixelsOfEveryAreaItPaints)
{
    // Areas may reach past the picture or begin inside a run. The single pixel at (9, 5) is the
    // picture's (5, 3), the second white of a pair, as (5 + 3) % 3 = 2.
    const PackCase cases[] = {
        {"flat, whole", {40, 30}, Pattern::Flat, 1, QRect(0, 0, 60, 40)},
        {"gradient, two areas",
         {64, 48},
         Pattern::Gradient,
         1,
         QRegion(5, 4, 20, 9) + QRegion(30, 20, 50, 50)},
        {"noise, an area across the right edge",
         {33, 70},
         Pattern::Noise,
         1,
         QRect(20, 10, 40, 45)},
        {"stripes, one pixel", {17, 9}, Pattern::Stripes, 1, QRect(9, 5, 1, 1)},
        {"gradient at twice the pixels",
         {80, 60},
         Pattern::Gradient,
         2,
         QRegion(4, 3, 11, 7) + QRegion(20, 12, 30, 30)},
        {"noise at 1.5 times the pixels", {45, 45}, Pattern::Noise, 1.5, QRect(6, 8, 14, 12)},
    };
    for (const PackCase& c : cases) {
        SCOPED_TRACE(c.name);
        QImage original = patterned(c.size, c.pattern);
        original.setDevicePixelRatio(c.pixelRatio);
        const RunLengthImage packed(original);
        ASSERT_EQ(packed.size(), c.size);
        EXPECT_EQ(packed.toImage(), original);

        const QSize canvas = (QSizeF(70, 80) * c.pixelRatio).toSize();
        const QImage expected = painted(canvas, c.pixelRatio, [&](QPainter& painter) {
            painter.setClipRegion(c.area);
            painter.drawImage(QPoint(4, 2), original);
        });
        // No clip is set this time: draw() has to keep to the area by itself.
        const QImage drawn = painted(canvas, c.pixelRatio, [&](QPainter& painter) {
            packed.draw(painter, QPoint(4, 2), c.area);
        });
        EXPECT_EQ(drawn, expected);
    }
}

TEST(RunLengthImage, TheLandscapeIsPackedToThePixelsItWouldShow)
{
    PictureLibrary pictures;
    const Picture landscape{PictureSet::Mediacanon, 1};
    for (const qreal scale : {1.0, 3.6}) {
        SCOPED_TRACE(scale);
        const PixelSize design = pictureSize(landscape);
        const QSizeF shown = QSizeF(design.width, design.height) * scale;
        const RunLengthImage* packed = pictures.packed(landscape, shown);
        ASSERT_NE(packed, nullptr);
        // QImage's == is false for images of different formats, so the pixmap's image is first
        // brought to the packed one's format.
        EXPECT_EQ(
            packed->toImage(),
            pictures.pixmap(landscape, shown).toImage().convertToFormat(QImage::Format_RGB32));
    }
    // Not every picture is offered packed: this one gives null, which a caller has to check for.
    EXPECT_EQ(pictures.packed({PictureSet::Mediacanon, 2}, {210, 210}), nullptr);
}

}  // namespace
}  // namespace pimo::desktop
