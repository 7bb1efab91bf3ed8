// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/painting/arrow_layer.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPathStroker>

#include "desktop/painting/font_stand_ins.h"
#include "desktop/painting/windowless_painting.h"

namespace pimo::desktop {

namespace {

// In layout pixels.
constexpr double kShaftWidth = 1.5;
constexpr double kHeadLength = 6;
constexpr double kHeadHalfWidth = 3;
constexpr double kScaleTextMargin = 6;
constexpr double kEdgeWidth = 0.75;
const QColor kEdgeColor(255, 255, 255);
const Font kScaleFont{"MS Sans Serif", 8.25F, true};

constexpr std::array<ArrowKind, 2> kKinds{ArrowKind::Velocity, ArrowKind::Change};

std::int32_t idOf(std::int16_t member, ArrowKind kind)
{
    return member * 2 + static_cast<std::int32_t>(kind);
}

QString scaleText(const Canon& canon)
{
    return QString::fromStdString(arrowScaleText(canon.ports.locale.DecimalSeparator()));
}

QPen shaftPen(const QColor& color, ArrowKind kind, double scale)
{
    QPen pen(color, kShaftWidth * scale, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (kind == ArrowKind::Change) {
        // In dashes, so that a change is never read as a velocity.
        pen.setDashPattern({2.0, 1.5});
    }
    return pen;
}

}  // namespace

ArrowLayer::ArrowLayer(const Canon& canon) : canon_(&canon), mapping_(canon.Fond, QSizeF(), 1) {}

ArrowLayer::Drawn ArrowLayer::layOut(const Arrow& arrow) const
{
    const double scale = mapping_.layoutScale();
    const QPointF tail = mapping_.toPixels(arrow.tail.x, arrow.tail.z);
    const QPointF head = mapping_.toPixels(arrow.head.x, arrow.head.z);
    const QPointF along = head - tail;
    const double length = std::hypot(along.x(), along.y());
    Drawn drawn{{}, {}, qColor(paletteColor(arrow.color)), arrow.kind, {}};
    if (length <= 0) {
        return drawn;
    }
    const QPointF unit = along / length;
    const QPointF across(-unit.y(), unit.x());
    // A short arrow keeps a head no longer than itself.
    const double headLength = std::min(kHeadLength * scale, length);
    const double headHalfWidth = kHeadHalfWidth * scale * headLength / (kHeadLength * scale);
    const QPointF base = head - unit * headLength;
    QPainterPath shaft(tail);
    shaft.lineTo(base);
    QPainterPath tip(head);
    tip.lineTo(base + across * headHalfWidth);
    tip.lineTo(base - across * headHalfWidth);
    tip.closeSubpath();

    QPainterPathStroker stroker(shaftPen(drawn.color, arrow.kind, scale));
    drawn.body = stroker.createStroke(shaft);
    drawn.body.addPath(tip);
    if (arrow.kind == ArrowKind::Velocity) {
        // A pale edge keeps each velocity apart from the dots it lies along.
        QPainterPathStroker edge;
        edge.setWidth((kShaftWidth + 2 * kEdgeWidth) * scale);
        edge.setJoinStyle(Qt::MiterJoin);
        drawn.edge = edge.createStroke(shaft);
        edge.setWidth(2 * kEdgeWidth * scale);
        drawn.edge.addPath(edge.createStroke(tip));
    }
    const double margin = (kShaftWidth + 2 * kEdgeWidth) * scale + 2;
    drawn.area =
        drawn.body.boundingRect().adjusted(-margin, -margin, margin, margin).toAlignedRect();
    return drawn;
}

void ArrowLayer::place(ArrowId id, std::optional<Arrow> arrow, DirtyRegion* dirty)
{
    if (const auto old = drawn_.find(id); old != drawn_.end()) {
        grid_.forEachCell(old->second.area, [&](std::size_t cell) {
            std::vector<ArrowId>& ids = cells_[cell];
            ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
        });
        if (dirty != nullptr) {
            dirty->add(old->second.area);
        }
        drawn_.erase(old);
    }
    if (!arrow) {
        return;
    }
    Drawn drawn = layOut(*arrow);
    if (drawn.area.isEmpty()) {
        return;
    }
    grid_.forEachCell(drawn.area, [&](std::size_t cell) { cells_[cell].push_back(id); });
    if (dirty != nullptr) {
        dirty->add(drawn.area);
    }
    drawn_.emplace(id, std::move(drawn));
}

void ArrowLayer::follow(std::int16_t member, DirtyRegion* dirty)
{
    if (member < 1 || member > canon_->BallIndex) {
        return;
    }
    place(idOf(member, ArrowKind::Velocity),
          velocities_ ? velocityArrow(*canon_, member) : std::nullopt, dirty);
    place(idOf(member, ArrowKind::Change), changes_ ? changeArrow(*canon_, member) : std::nullopt,
          dirty);
}

void ArrowLayer::forget(std::int16_t member, DirtyRegion* dirty)
{
    for (const ArrowKind kind : kKinds) {
        place(idOf(member, kind), std::nullopt, dirty);
    }
}

void ArrowLayer::placeScaleText(DirtyRegion* dirty)
{
    if (dirty != nullptr && !scaleTextArea_.isEmpty()) {
        dirty->add(scaleTextArea_);
    }
    scaleTextArea_ = {};
    if (!velocities_ && !changes_) {
        return;
    }
    const double scale = mapping_.layoutScale();
    const QFontMetricsF metrics(standInFont(kScaleFont, scale));
    const QPointF corner(kScaleTextMargin * scale, kScaleTextMargin * scale);
    const QSizeF text(metrics.horizontalAdvance(scaleText(*canon_)), metrics.height());
    scaleTextArea_ = QRectF(corner, text).adjusted(-2, -2, 2, 2).toAlignedRect();
    if (dirty != nullptr) {
        dirty->add(scaleTextArea_);
    }
}

void ArrowLayer::rebuild(const UnitMapping& mapping, QSize pixels, qreal pixelRatio)
{
    mapping_ = mapping;
    pixels_ = pixels;
    pixelRatio_ = pixelRatio;
    grid_ = CellGrid(pixels);
    cells_.assign(static_cast<std::size_t>(grid_.cellCount()), {});
    drawn_.clear();
    memberOf_.clear();
    velocities_ = canon_->velocityArrowsShown;
    changes_ = canon_->velocityChangesShown;
    knownTop_ = canon_->BallIndex;
    for (std::int16_t member = 1; member <= knownTop_; ++member) {
        if (canon_->boulet.IsLoaded(member)) {
            memberOf_.emplace(&canon_->boulet[member], member);
            follow(member, nullptr);
        }
    }
    placeScaleText(nullptr);
    image_ = QImage();
    render(QRect(QPoint(0, 0), pixels));
}

void ArrowLayer::render(const QRegion& area)
{
    if (!velocities_ && !changes_) {
        image_ = QImage();
        return;
    }
    if (image_.isNull()) {
        image_ =
            QImage((QSizeF(pixels_) * pixelRatio_).toSize(), QImage::Format_ARGB32_Premultiplied);
        image_.setDevicePixelRatio(pixelRatio_);
        image_.fill(Qt::transparent);
    }
    QPainter painter(&image_);
    painter.setClipRegion(area);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(area.boundingRect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    drawArrows(painter, area);
}

void ArrowLayer::sync(const UnitMapping& mapping, QSize pixels, qreal pixelRatio,
                      const std::vector<ChildChange>& changed, DirtyRegion& dirty)
{
    if (canon_->velocityArrowsShown != velocities_ || canon_->velocityChangesShown != changes_) {
        // Turning arrows on or off is paid once, for every dot.
        for (const auto& [id, drawn] : drawn_) {
            dirty.add(drawn.area);
        }
        placeScaleText(&dirty);
        rebuild(mapping, pixels, pixelRatio);
        for (const auto& [id, drawn] : drawn_) {
            dirty.add(drawn.area);
        }
        placeScaleText(&dirty);
        return;
    }
    DirtyRegion changedArrows(pixels_);
    std::vector<std::int16_t> touched;
    for (std::int16_t member = knownTop_; member > canon_->BallIndex; --member) {
        forget(member, &changedArrows);
        touched.push_back(canon_->BallIndex);
    }
    for (const ChildChange& change : changed) {
        const auto found = memberOf_.find(change.control);
        if (found == memberOf_.end()) {
            continue;
        }
        touched.push_back(found->second);
        touched.push_back(static_cast<std::int16_t>(found->second - 1));
        if (!change.now) {
            memberOf_.erase(found);
        }
    }
    for (std::int16_t member = static_cast<std::int16_t>(knownTop_ + 1);
         member <= canon_->BallIndex; ++member) {
        if (canon_->boulet.IsLoaded(member)) {
            memberOf_.emplace(&canon_->boulet[member], member);
            touched.push_back(member);
            touched.push_back(static_cast<std::int16_t>(member - 1));
        }
    }
    knownTop_ = canon_->BallIndex;
    if (!velocities_ && !changes_) {
        return;
    }
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    for (const std::int16_t member : touched) {
        follow(member, &changedArrows);
    }
    const QRegion region = changedArrows.region();
    if (region.isEmpty()) {
        return;
    }
    render(region);
    for (const QRect& rect : region) {
        dirty.add(rect);
    }
}

void ArrowLayer::paint(QPainter& painter, const QRegion& area) const
{
    if (image_.isNull()) {
        return;
    }
    painter.save();
    painter.setClipRegion(area, Qt::IntersectClip);
    painter.drawImage(QPointF(0, 0), image_);
    painter.restore();
}

void ArrowLayer::drawArrows(QPainter& painter, const QRegion& area) const
{
    if (drawn_.empty() && scaleTextArea_.isEmpty()) {
        return;
    }
    std::vector<ArrowId> meeting;
    for (const QRect& rect : area) {
        grid_.forEachCell(rect, [&](std::size_t cell) {
            meeting.insert(meeting.end(), cells_[cell].begin(), cells_[cell].end());
        });
    }
    // By dot and velocity first, so that overlaps always fall the same way.
    std::sort(meeting.begin(), meeting.end());
    meeting.erase(std::unique(meeting.begin(), meeting.end()), meeting.end());
    const double scale = mapping_.layoutScale();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const ArrowId id : meeting) {
        const Drawn& drawn = drawn_.at(id);
        if (!area.intersects(drawn.area)) {
            continue;
        }
        if (!drawn.edge.isEmpty()) {
            painter.fillPath(drawn.edge, kEdgeColor);
        }
        painter.fillPath(drawn.body, drawn.color);
    }
    if (!scaleTextArea_.isEmpty() && area.intersects(scaleTextArea_)) {
        painter.setFont(standInFont(kScaleFont, scale));
        painter.setPen(Qt::black);
        painter.drawText(scaleTextArea_, Qt::AlignCenter, scaleText(*canon_));
    }
    painter.restore();
}

}  // namespace pimo::desktop
