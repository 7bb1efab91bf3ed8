// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/painting/ruler_layer.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include "aiming/ruler.h"
#include "desktop/painting/font_stand_ins.h"
#include "desktop/painting/unit_mapping.h"

namespace pimo::desktop {

namespace {

// In layout pixels.
constexpr double kLineWidth = 2;
constexpr double kHaloWidth = 4;
constexpr double kEndRadius = 4;
constexpr double kPadding = 5;
constexpr double kOffset = 12;
constexpr double kCornerRadius = 4;
// A piece of the band repainted along a line, in device-independent pixels.
constexpr double kBandPiece = 48;
const Font kReadingFont{"MS Sans Serif", 10, true};

const QColor kRulerColor(255, 214, 0);
const QColor kHaloColor(0, 0, 0, 190);
const QColor kLegColor(255, 255, 255);

QFont readingFont(double layoutScale)
{
    return standInFont(kReadingFont, layoutScale);
}

// The band a line's pen may touch, cut into short pieces so that a slanting
// line covers a narrow strip rather than the box it spans.
void addBand(QRegion& region, QPointF from, QPointF to, double margin)
{
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    // Pieces of at most 48 pixels: a line of 100 is cut into 3. A line of no length still gives
    // one piece, so its point is covered.
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / kBandPiece)));
    for (int piece = 0; piece < pieces; ++piece) {
        const QPointF a = from + (to - from) * (static_cast<double>(piece) / pieces);
        const QPointF b = from + (to - from) * (static_cast<double>(piece + 1) / pieces);
        region +=
            QRectF(a, b).normalized().adjusted(-margin, -margin, margin, margin).toAlignedRect();
    }
}

void drawEnd(QPainter& painter, QPointF at, bool caught, double scale)
{
    const double radius = kEndRadius * scale;
    // The dark ring is laid first and wider, 2.4 against 1.2 at scale 1, so that it edges the
    // yellow one.
    painter.setPen(QPen(kHaloColor, kHaloWidth * scale * 0.6));
    painter.setBrush(caught ? QBrush(kRulerColor) : QBrush(Qt::NoBrush));
    painter.drawEllipse(at, radius, radius);
    painter.setPen(QPen(kRulerColor, kLineWidth * scale * 0.6));
    painter.drawEllipse(at, radius, radius);
}

}  // namespace

// Works out all that paint needs, and the region it touches, from the state, the size and the
// scale alone. Equal input gives an equal Drawn, which is what sync relies on to see that nothing
// moved.
std::optional<RulerLayer::Drawn> RulerLayer::layOut(const Canon& canon, QSize pixels,
                                                    double layoutScale)
{
    const RulerState& ruler = canon.ruler;
    if (!ruler.shown || !ruler.laid) {
        return std::nullopt;
    }
    const UnitMapping mapping(canon.Fond, QSizeF(pixels), layoutScale);
    Drawn drawn;
    drawn.layoutScale = layoutScale;
    drawn.from = mapping.toPixels(ruler.from.point.x, ruler.from.point.z);
    drawn.to = mapping.toPixels(ruler.to.point.x, ruler.to.point.z);
    drawn.fromCaught = ruler.from.snap != RulerSnap::None;
    drawn.toCaught = ruler.to.snap != RulerSnap::None;
    const std::array<std::string, 3> texts = rulerTexts(canon);
    double width = 0;
    const QFontMetricsF metrics(readingFont(layoutScale));
    for (std::size_t line = 0; line < texts.size(); ++line) {
        drawn.texts.at(line) = QString::fromStdString(texts.at(line));
        width = std::max(width, metrics.horizontalAdvance(drawn.texts.at(line)));
    }
    const double padding = kPadding * layoutScale;
    // The padding stands in full on the left and right but is halved above and below, where paint
    // starts half a padding down.
    const QSizeF box(width + 2 * padding, 3 * metrics.lineSpacing() + padding);
    // Beside the end, on the side away from the start, or on the other side
    // where the scene ends: never over the end it reads.
    const double offset = kOffset * layoutScale;
    // Serves both axes. With a room of 800, a box of 100 and an offset of 12, an end at 790 would
    // put the box at 802 to 902, so it goes before the end, at 678. An end at 50 with the box
    // wanted before it would give -62, so it goes after, at 62.
    const auto beside = [offset](double end, double size, bool after, double room) {
        const double later = end + offset;
        const double earlier = end - offset - size;
        if (after) {
            return later + size <= room ? later : std::max(0.0, earlier);
        }
        return earlier >= 0 ? earlier : std::min(later, std::max(0.0, room - size));
    };
    // The two axes differ when start and end are equal: an upright ruler has its reading tried on
    // the right of the end, a level one above it.
    const double left =
        beside(drawn.to.x(), box.width(), drawn.to.x() >= drawn.from.x(), pixels.width());
    const double top =
        beside(drawn.to.y(), box.height(), drawn.to.y() > drawn.from.y(), pixels.height());
    drawn.reading = QRectF(QPointF(left, top), box).toAlignedRect();

    // The widest pen is 6 at scale 1 and reaches 3 to each side; the margin of 6 leaves room for
    // smoothed edges.
    const double margin = (kHaloWidth + 2) * layoutScale;
    const QPointF corner(drawn.to.x(), drawn.from.y());
    addBand(drawn.area, drawn.from, drawn.to, margin);
    addBand(drawn.area, drawn.from, corner, margin);
    addBand(drawn.area, corner, drawn.to, margin);
    const double endMargin = (kEndRadius + kHaloWidth) * layoutScale;
    for (const QPointF end : {drawn.from, drawn.to}) {
        drawn.area +=
            QRectF(end - QPointF(endMargin, endMargin), QSizeF(2 * endMargin, 2 * endMargin))
                .toAlignedRect();
    }
    drawn.area += drawn.reading.adjusted(-1, -1, 1, 1);
    return drawn;
}

// Has to run after each change of the ruler, the scene's size or the scale, because paint draws
// only what was laid out here.
void RulerLayer::sync(QWidget& scene, const Canon& canon, double layoutScale)
{
    std::optional<Drawn> now = layOut(canon, scene.size(), layoutScale);
    // The comparison leaves out area, which follows from the fields it does compare.
    if (now == shown_) {
        return;
    }
    QRegion changed;
    // The old place is painted again to clear the ruler and the new one to draw it; when it
    // appears or goes, only one of them exists.
    for (const std::optional<Drawn>* drawn : {&shown_, &now}) {
        if (*drawn) {
            changed += (*drawn)->area;
        }
    }
    // update only asks for a later paint, so shown_ is already the new ruler when paint reads it.
    scene.update(changed);
    shown_ = std::move(now);
}

void RulerLayer::paint(QPainter& painter, const QRegion& area) const
{
    // `area` only decides whether to draw: once it meets the ruler, the whole ruler is drawn.
    if (!shown_ || !area.intersects(shown_->area)) {
        return;
    }
    const Drawn& drawn = *shown_;
    const double scale = drawn.layoutScale;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF corner(drawn.to.x(), drawn.from.y());
    // The run and the rise, dashed, a halo under each line so that it reads on any ground.
    QPen halo(kHaloColor, kHaloWidth * scale, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(halo);
    painter.drawPolyline(std::array{drawn.from, corner, drawn.to}.data(), 3);
    QPen leg(kLegColor, kLineWidth * scale * 0.6, Qt::DashLine, Qt::FlatCap);
    painter.setPen(leg);
    painter.drawPolyline(std::array{drawn.from, corner, drawn.to}.data(), 3);
    halo.setWidthF((kLineWidth + kHaloWidth) * scale);
    painter.setPen(halo);
    painter.drawLine(drawn.from, drawn.to);
    painter.setPen(QPen(kRulerColor, kLineWidth * scale, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(drawn.from, drawn.to);
    drawEnd(painter, drawn.from, drawn.fromCaught, scale);
    drawEnd(painter, drawn.to, drawn.toCaught, scale);

    painter.setPen(Qt::NoPen);
    painter.setBrush(kHaloColor);
    const double radius = kCornerRadius * scale;
    painter.drawRoundedRect(QRectF(drawn.reading), radius, radius);
    painter.setPen(Qt::white);
    // The same font as layOut measured with, so the texts fit the box.
    const QFont font = readingFont(scale);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double padding = kPadding * scale;
    // drawText takes the baseline rather than the top of a text, hence the ascent.
    double baseline = drawn.reading.top() + padding / 2 + metrics.ascent();
    for (const QString& text : drawn.texts) {
        painter.drawText(QPointF(drawn.reading.left() + padding, baseline), text);
        baseline += metrics.lineSpacing();
    }
    painter.restore();
}

}  // namespace pimo::desktop
