// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QHash>
#include <QPixmap>

#include "desktop/painting/picture_library.h"
#include "desktop/painting/unit_mapping.h"
#include "ui/picture_box.h"
#include "ui/windowless.h"

class QPainter;

namespace pimo::desktop {

[[nodiscard]] inline QColor qColor(Color color)
{
    return QColor(color.red, color.green, color.blue);
}

// Where a label's text stands across its width.
[[nodiscard]] inline Qt::Alignment qtAlignment(Alignment alignment)
{
    switch (alignment) {
        case Alignment::Center:
            return Qt::AlignHCenter;
        case Alignment::Right:
            return Qt::AlignRight;
        case Alignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

// Whole pixels of the box that drawing `child` may touch, antialiasing and
// rounding to device pixels included: nothing outside them changes when it
// moves or goes.
[[nodiscard]] QRect paintedArea(const UnitMapping& mapping, const Child& child);

// Paints what a picture box holds: its picture, its kept drawing and its
// windowless controls, in the box's units. Shapes are drawn once per size and
// colour and then copied, so that thousands of trace dots repaint quickly.
class WindowlessPainter {
public:
    explicit WindowlessPainter(PictureLibrary& pictures) : pictures_(&pictures) {}

    // The box's background: its colour, then its picture at its own size from the top-left corner.
    void drawBackground(QPainter& painter, const PictureBox& box, QSizeF pixels,
                        double layoutScale);
    // Start drawing the pictures of a background or an image to come.
    void prepareBackground(const PictureBox& box, double layoutScale, qreal ratio);
    void prepare(const UnitMapping& mapping, const Image& image, qreal ratio);
    // The box's kept drawing from `from` on.
    void drawKeptDrawing(QPainter& painter, const UnitMapping& mapping, const PictureBox& box,
                         KeptDrawing::Mark from = {});

    void draw(QPainter& painter, const UnitMapping& mapping, const Image& image);
    void draw(QPainter& painter, const UnitMapping& mapping, const Shape& shape);
    void draw(QPainter& painter, const UnitMapping& mapping, const Line& line);
    void draw(QPainter& painter, const UnitMapping& mapping, const Label& label);

    [[nodiscard]] PictureLibrary& pictures() { return *pictures_; }

private:
    struct SpriteKey {
        int kind;
        QSize devicePixels;
        QRgb fill;
        QRgb border;
        double penWidth;
        qreal pixelRatio;

        friend bool operator==(const SpriteKey&, const SpriteKey&) = default;
        friend size_t qHash(const SpriteKey& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.kind, key.devicePixels.width(), key.devicePixels.height(),
                              key.fill, key.border, key.penWidth, key.pixelRatio);
        }
    };

    [[nodiscard]] QPixmap shapeSprite(const Shape& shape, QSize devicePixels, qreal pixelRatio,
                                      double penWidth);

    PictureLibrary* pictures_;
    QHash<SpriteKey, QPixmap> sprites_;
};

}  // namespace pimo::desktop
