// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/painting/windowless_painting.h"

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include "desktop/painting/font_stand_ins.h"

namespace pimo::desktop {

namespace {

qreal pixelRatioOf(const QPainter& painter)
{
    return painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
}

// A rectangle moved and sized to whole device pixels, so that pictures copy
// without resampling. Its size is rounded apart from its place, so that equal
// controls come out equal wherever they stand.
QRectF snapped(const QRectF& rect, qreal pixelRatio)
{
    const auto whole = [pixelRatio](qreal logical) {
        return std::round(logical * pixelRatio) / pixelRatio;
    };
    return QRectF(whole(rect.left()), whole(rect.top()), whole(rect.width()), whole(rect.height()));
}

constexpr double kSceneLineWidth = 2;  // layout pixels

// A pen one layout pixel wide at the scale, for lines drawn in device pixels.
QPen layoutPen(Color color, double layoutScale)
{
    QPen pen(qColor(color), std::max(1.0, layoutScale));
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// Draws a text with its top-left corner at `corner`: laid out at scale 1, as it
// was measured, and scaled as a whole.
void drawScaledText(QPainter& painter, QPointF corner, double layoutScale, const QString& text,
                    const Font& font, Color color, const QSizeF& room = {},
                    Qt::Alignment alignment = Qt::AlignLeft)
{
    painter.save();
    painter.translate(corner);
    painter.scale(layoutScale, layoutScale);
    painter.setFont(standInFont(font));
    painter.setPen(qColor(color));
    const QSizeF roomAtScale1 = room / layoutScale;
    painter.drawText(QRectF(QPointF(0, 0), roomAtScale1),
                     alignment | Qt::AlignTop | Qt::TextDontClip, text);
    painter.restore();
}

// Where a box's picture stands: at its own size from the top-left corner.
QRectF backgroundArea(const PictureBox& box, double layoutScale, qreal ratio)
{
    const PixelSize design = pictureSize(box.Picture);
    return snapped(QRectF(0, 0, design.width * layoutScale, design.height * layoutScale), ratio);
}

QRectF imageArea(const UnitMapping& mapping, const Image& image, qreal ratio)
{
    return snapped(mapping.rectInPixels(image.Left, image.Top, image.Width, image.Height), ratio);
}

// A line's pen reaches half its width beyond the line, antialiasing one
// device pixel more, and a snapped rectangle moves by up to one.
QRect withMargin(const QRectF& area, double layoutScale)
{
    const double margin = std::max(1.0, layoutScale) / 2 + 1.5;
    return area.adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

QRectF areaOf(const UnitMapping& mapping, const Shape& shape)
{
    return mapping.rectInPixels(shape.Left, shape.Top, shape.Width, shape.Height);
}

QRectF areaOf(const UnitMapping& mapping, const Image& image)
{
    if (image.Picture.empty()) {
        return {};
    }
    return mapping.rectInPixels(image.Left, image.Top, image.Width, image.Height);
}

QRectF areaOf(const UnitMapping& mapping, const Line& line)
{
    return QRectF(mapping.toPixels(line.X1, line.Y1), mapping.toPixels(line.X2, line.Y2))
        .normalized();
}

// A caption may run past its label, and its glyphs past their advance.
QRectF areaOf(const UnitMapping& mapping, const Label& label)
{
    const QRectF area = mapping.rectInPixels(label.Left, label.Top, label.Width, label.Height);
    const double scale = mapping.layoutScale();
    const QFontMetricsF metrics(standInFont(label.Font));
    const Qt::Alignment alignment = qtAlignment(label.Alignment);
    const QRectF text = metrics.boundingRect(QRectF(QPointF(0, 0), area.size() / scale),
                                             alignment | Qt::AlignTop | Qt::TextDontClip,
                                             standInText(label.Caption, label.Font));
    const double overhang = 2 * scale;
    return area.united(QRectF(area.topLeft() + text.topLeft() * scale, text.size() * scale)
                           .adjusted(-overhang, -overhang, overhang, overhang));
}

}  // namespace

void WindowlessPainter::prepareBackground(const PictureBox& box, double layoutScale, qreal ratio)
{
    if (!box.Picture.empty()) {
        pictures_->prepare(box.Picture, backgroundArea(box, layoutScale, ratio).size(), ratio);
    }
}

void WindowlessPainter::prepare(const UnitMapping& mapping, const Image& image, qreal ratio)
{
    if (!image.Picture.empty()) {
        pictures_->prepare(image.Picture, imageArea(mapping, image, ratio).size(), ratio);
    }
}

QRect paintedArea(const UnitMapping& mapping, const Child& child)
{
    const QRectF area =
        std::visit([&mapping](const auto* control) { return areaOf(mapping, *control); }, child);
    return area.isNull() ? QRect() : withMargin(area, mapping.layoutScale());
}

void WindowlessPainter::drawBackground(QPainter& painter, const PictureBox& box, QSizeF pixels,
                                       double layoutScale)
{
    const QRectF whole(QPointF(0, 0), pixels);
    QRectF area;
    QPixmap picture;
    if (!box.Picture.empty()) {
        const qreal ratio = pixelRatioOf(painter);
        area = backgroundArea(box, layoutScale, ratio);
        picture = pictures_->pixmap(box.Picture, area.size(), ratio);
    }
    // An opaque picture over the whole box, such as the landscape, hides the colour anyway.
    if (picture.isNull() || picture.hasAlphaChannel() || !area.contains(whole)) {
        painter.fillRect(whole, qColor(box.BackColor));
    }
    if (!picture.isNull()) {
        painter.drawPixmap(area.topLeft(), picture);
    }
}

namespace {

// The lines of a kept drawing, drawn a colour at a time. A curve made of many
// short segments, such as a trajectory over kilometres in half-metre steps, is
// drawn as chords of at least a device pixel, which look the same.
class LineBatch {
public:
    LineBatch(QPainter& painter, double layoutScale) : painter_(&painter), scale_(layoutScale) {}
    LineBatch(const LineBatch&) = delete;
    LineBatch& operator=(const LineBatch&) = delete;
    ~LineBatch() { flush(); }

    void add(QPointF from, QPointF to, Color color)
    {
        if (color_ != color) {
            flush();
            color_ = color;
        }
        if (!lines_.empty() && lines_.back().p2() == from &&
            lines_.back().length() * painter_->device()->devicePixelRatioF() < 1) {
            lines_.back().setP2(to);
            return;
        }
        lines_.emplace_back(from, to);
    }

    void flush()
    {
        if (lines_.empty()) {
            return;
        }
        painter_->setPen(layoutPen(color_, scale_));
        painter_->drawLines(lines_.data(), static_cast<int>(lines_.size()));
        lines_.clear();
    }

private:
    QPainter* painter_;
    double scale_;
    Color color_;
    std::vector<QLineF> lines_;
};

}  // namespace

void WindowlessPainter::drawKeptDrawing(QPainter& painter, const UnitMapping& mapping,
                                        const PictureBox& box, KeptDrawing::Mark from)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    LineBatch lines(painter, mapping.layoutScale());
    box.drawing().visit(
        [&](const DrawnLine& line) {
            lines.add(mapping.toPixels(line.x1, line.y1), mapping.toPixels(line.x2, line.y2),
                      line.color);
        },
        [&](const PrintedText& print) {
            lines.flush();
            drawScaledText(painter, mapping.toPixels(print.x, print.y), mapping.layoutScale(),
                           standInText(print.text, print.font), print.font, print.color);
        },
        from);
    lines.flush();
    painter.restore();
}

void WindowlessPainter::draw(QPainter& painter, const UnitMapping& mapping, const Image& image)
{
    if (image.Picture.empty()) {
        return;
    }
    const qreal ratio = pixelRatioOf(painter);
    const QRectF area = imageArea(mapping, image, ratio);
    painter.drawPixmap(area.topLeft(), pictures_->pixmap(image.Picture, area.size(), ratio));
}

void WindowlessPainter::draw(QPainter& painter, const UnitMapping& mapping, const Shape& shape)
{
    const qreal ratio = pixelRatioOf(painter);
    const QRectF area =
        snapped(mapping.rectInPixels(shape.Left, shape.Top, shape.Width, shape.Height), ratio);
    const QSize device(static_cast<int>(std::lround(area.width() * ratio)),
                       static_cast<int>(std::lround(area.height() * ratio)));
    if (device.isEmpty()) {
        return;
    }
    painter.drawPixmap(area.topLeft(), shapeSprite(shape, device, ratio,
                                                   std::max(1.0, mapping.layoutScale()) * ratio));
}

QPixmap WindowlessPainter::shapeSprite(const Shape& shape, QSize devicePixels, qreal pixelRatio,
                                       double penWidth)
{
    const SpriteKey key{
        static_cast<int>(shape.Kind),    devicePixels, qColor(shape.FillColor).rgb(),
        qColor(shape.BorderColor).rgb(), penWidth,     pixelRatio};
    if (const auto cached = sprites_.constFind(key); cached != sprites_.constEnd()) {
        return *cached;
    }
    QImage sprite(devicePixels, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    {
        QPainter painter(&sprite);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(qColor(shape.BorderColor), penWidth));
        painter.setBrush(qColor(shape.FillColor));
        // The border lies inside the shape's bounds; a circle takes the shorter side, centred.
        QRectF bounds(QPointF(0, 0), QSizeF(devicePixels));
        if (shape.Kind == ShapeKind::Circle) {
            const qreal side = std::min(bounds.width(), bounds.height());
            bounds = QRectF(bounds.center() - QPointF(side, side) / 2, QSizeF(side, side));
        }
        const QRectF inside =
            bounds.adjusted(penWidth / 2, penWidth / 2, -penWidth / 2, -penWidth / 2);
        if (shape.Kind == ShapeKind::Circle) {
            painter.drawEllipse(inside);
        } else {
            painter.drawRect(inside);
        }
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(sprite));
    pixmap.setDevicePixelRatio(pixelRatio);
    sprites_.insert(key, pixmap);
    return pixmap;
}

void WindowlessPainter::draw(QPainter& painter, const UnitMapping& mapping, const Line& line)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The scene's lines are the overlay's axes and vector: two layout pixels
    // wide so that they read from the back of a classroom, with round ends so
    // that the barbs of an arrowhead meet in a point.
    painter.setPen(QPen(qColor(line.BorderColor), kSceneLineWidth * mapping.layoutScale(),
                        Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(mapping.toPixels(line.X1, line.Y1), mapping.toPixels(line.X2, line.Y2));
    painter.restore();
}

void WindowlessPainter::draw(QPainter& painter, const UnitMapping& mapping, const Label& label)
{
    const QRectF area = mapping.rectInPixels(label.Left, label.Top, label.Width, label.Height);
    if (!label.Transparent) {
        painter.fillRect(area, qColor(colors::kButtonFace));
    }
    const Qt::Alignment alignment = qtAlignment(label.Alignment);
    drawScaledText(painter, area.topLeft(), mapping.layoutScale(),
                   standInText(label.Caption, label.Font), label.Font, label.ForeColor, area.size(),
                   alignment);
}

}  // namespace pimo::desktop
