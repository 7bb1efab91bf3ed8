// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/painting/arrow_layer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include "desktop/painting/font_stand_ins.h"
#include "desktop/painting/windowless_painting.h"

namespace pimo::desktop {

namespace {

// In layout pixels.
constexpr double kShaftWidth = 1.5;
constexpr double kScaleTextMargin = 6;
// The pale edge on each side of a velocity: its line is 1.5 + 2 × 0.75 = 3 pixels wide under the
// shaft at scale 1.
constexpr double kEdgeWidth = 0.75;
const QColor kEdgeColor(255, 255, 255);
// Used both to measure the text's area and to draw it, so the two agree.
const Font kScaleFont{"MS Sans Serif", 8.25F, true};

constexpr double kPartWidth = 0.75;

// In the order they are drawn at a dot: the components under the velocity.
constexpr std::array<ArrowKind, 4> kKinds{ArrowKind::HorizontalPart, ArrowKind::VerticalPart,
                                          ArrowKind::Velocity, ArrowKind::Change};

// Gives each arrow a number that sorts by dot, then by drawing order: the velocity of member 3 has
// rank 2, so 3 × 4 + 2 = 14. paint() relies on this order.
std::int32_t idOf(std::int16_t member, ArrowKind kind)
{
    const auto rank = std::find(kKinds.begin(), kKinds.end(), kind) - kKinds.begin();
    return member * static_cast<std::int32_t>(kKinds.size()) + static_cast<std::int32_t>(rank);
}

QString scaleText(const Canon& canon)
{
    return QString::fromStdString(arrowScaleText(canon, canon.ports.locale.DecimalSeparator()));
}

}  // namespace

// The mapping is a placeholder and the grid has no size yet. rebuild() must come before sync(),
// which keeps the grid it finds; a new scene size therefore goes through rebuild() too.
ArrowLayer::ArrowLayer(const Canon& canon) : canon_(&canon), mapping_(canon.Fond, QSizeF(), 1) {}

bool ArrowLayer::flying() const
{
    return canon_->TimeB.Enabled && canon_->TraceMode;
}

ArrowLayer::Drawn ArrowLayer::layOut(const Arrow& arrow) const
{
    const double scale = mapping_.layoutScale();
    Drawn drawn{mapping_.toPixels(arrow.tail.x, arrow.tail.z),
                mapping_.toPixels(arrow.head.x, arrow.head.z),
                {},
                arrow.color,
                arrow.kind};
    const ArrowBox box = arrowBox(arrow);
    // normalized() gives a positive width and height whichever corner the mapping puts first.
    const QRectF corners =
        QRectF(mapping_.toPixels(box.left, box.top), mapping_.toPixels(box.right, box.bottom))
            .normalized();
    // Room for the stroke's width, the corners of the head and smoothing: 5 pixels at scale 1, 8
    // at scale 2. An area too tight would leave traces when the arrow goes.
    const double margin = (kShaftWidth + 2 * kEdgeWidth) * scale + 2;
    drawn.area = corners.adjusted(-margin, -margin, margin, margin).toAlignedRect();
    return drawn;
}

// Replaces the arrow `id`, or only removes it when `arrow` is empty. The old and new areas are
// both noted, unless `dirty` is null because everything will be painted anyway.
void ArrowLayer::place(ArrowId id, std::optional<Arrow> arrow, DirtyRegion* dirty)
{
    if (const auto old = drawn_.find(id); old != drawn_.end()) {
        // The stored area is the one the id was filed under, so it leads back to the same cells.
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
    // An arrow without length is not kept: it would show nothing, and drawArrow() divides by the
    // length.
    if (drawn.tail == drawn.head) {
        return;
    }
    grid_.forEachCell(drawn.area, [&](std::size_t cell) { cells_[cell].push_back(id); });
    if (dirty != nullptr) {
        dirty->add(drawn.area);
    }
    drawn_.emplace(id, drawn);
}

void ArrowLayer::follow(std::int16_t member, DirtyRegion* dirty)
{
    // sync() also passes the number before a changed dot, which can be 0, and numbers that have
    // since gone; both stop here.
    if (member < 1 || member > canon_->BallIndex) {
        return;
    }
    // A kind that is turned off goes in as an empty arrow, which removes what was laid out before.
    place(idOf(member, ArrowKind::Velocity),
          velocities_ ? velocityArrow(*canon_, member) : std::nullopt, dirty);
    const std::optional<std::array<Arrow, 2>> parts =
        velocities_ ? componentArrows(*canon_, member) : std::nullopt;
    for (std::size_t part = 0; part < 2; ++part) {
        place(idOf(member, part == 0 ? ArrowKind::HorizontalPart : ArrowKind::VerticalPart),
              parts ? std::optional<Arrow>((*parts)[part]) : std::nullopt, dirty);
    }
    place(idOf(member, ArrowKind::Change), changes_ ? changeArrow(*canon_, member) : std::nullopt,
          dirty);
}

// Serves members above BallIndex, which follow() would refuse.
void ArrowLayer::forget(std::int16_t member, DirtyRegion* dirty)
{
    for (const ArrowKind kind : kKinds) {
        place(idOf(member, kind), std::nullopt, dirty);
    }
}

void ArrowLayer::placeScaleText(DirtyRegion* dirty)
{
    // The area the text leaves must be noted before it is overwritten.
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

void ArrowLayer::layOutAll(DirtyRegion* dirty)
{
    // Old areas are noted before drawn_ is cleared; afterwards place() could no longer find them.
    if (dirty != nullptr) {
        for (const auto& [id, drawn] : drawn_) {
            dirty->add(drawn.area);
        }
    }
    placeScaleText(dirty);
    // The cells and drawn_ are emptied together: an id left in a cell without its arrow would make
    // at() throw in paint().
    cells_.assign(static_cast<std::size_t>(grid_.cellCount()), {});
    drawn_.clear();
    velocities_ = canon_->velocityArrowsShown;
    changes_ = canon_->velocityChangesShown;
    flying_ = flying();
    step_ = canon_->launch.dt;
    if (velocities_ || changes_) {
        for (std::int16_t member = 1; member <= canon_->BallIndex; ++member) {
            if (carriesArrows(*canon_, member)) {
                follow(member, dirty);
            }
        }
    }
    // The flags have been renewed since the first call, so this one settles whether the text
    // shows. With both kinds off, its area ends up empty.
    placeScaleText(dirty);
}

void ArrowLayer::rebuild(const UnitMapping& mapping, QSize pixels)
{
    mapping_ = mapping;
    pixels_ = pixels;
    grid_ = CellGrid(pixels);
    // Maps each dot's control to its number, since sync() is told of changes by control.
    memberOf_.clear();
    knownTop_ = canon_->BallIndex;
    for (std::int16_t member = 1; member <= knownTop_; ++member) {
        if (canon_->boulet.IsLoaded(member)) {
            memberOf_.emplace(&canon_->boulet[member], member);
        }
    }
    layOutAll(nullptr);
}

// Collects the dots whose arrows may have changed, then lays out just those. Members that went
// come first, then changed ones, then new ones, and knownTop_ moves only after all three have used
// it.
void ArrowLayer::sync(const UnitMapping& mapping, QSize pixels,
                      const std::vector<ChildChange>& changed, DirtyRegion& dirty)
{
    std::vector<std::int16_t> touched;
    // With knownTop_ at 12 and BallIndex now 10, members 12 and 11 lose their arrows, and 10 is
    // laid out again because the dot after it is gone.
    for (std::int16_t member = knownTop_; member > canon_->BallIndex; --member) {
        forget(member, &dirty);
        touched.push_back(canon_->BallIndex);
    }
    // Whether the ball flies changes what the last member carries, even if no control changed.
    if (flying() != flying_) {
        flying_ = flying();
        touched.push_back(canon_->BallIndex);
    }
    for (const ChildChange& change : changed) {
        const auto found = memberOf_.find(change.control);
        // A control not in the map is no dot, or a dot too new to be there; the loop over new
        // members below takes the latter.
        if (found == memberOf_.end()) {
            continue;
        }
        touched.push_back(found->second);
        // The arrows at a dot also depend on the next one, so the dot before is laid out again
        // too.
        touched.push_back(static_cast<std::int16_t>(found->second - 1));
        if (!change.now) {
            // The control is gone, and its address must not stay as a key: a later control could
            // be given the same one.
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
    if (canon_->velocityArrowsShown != velocities_ || canon_->velocityChangesShown != changes_ ||
        canon_->launch.dt != step_) {
        // Turning arrows on or off, or another step, lays every arrow out again.
        mapping_ = mapping;
        pixels_ = pixels;
        layOutAll(&dirty);
        return;
    }
    if (!velocities_ && !changes_) {
        return;
    }
    std::sort(touched.begin(), touched.end());
    // Neighbouring changes name the same dot twice, and each is laid out once.
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    for (const std::int16_t member : touched) {
        follow(member, &dirty);
    }
}

void ArrowLayer::drawArrow(QPainter& painter, const Drawn& drawn) const
{
    const double scale = mapping_.layoutScale();
    const QPointF along = drawn.head - drawn.tail;
    const double length = std::hypot(along.x(), along.y());
    // The length is not zero, as place() keeps no such arrow.
    const QPointF unit = along / length;
    const QPointF across(-unit.y(), unit.x());
    const bool part =
        drawn.kind == ArrowKind::HorizontalPart || drawn.kind == ArrowKind::VerticalPart;
    // A component's head is smaller, so that the velocity stands out.
    const double headLength = std::min(kArrowHeadLength * scale * (part ? 0.6 : 1.0), length);
    // A head cut down to a short arrow's length narrows in the same proportion, so it keeps its
    // shape.
    const double headHalfWidth = kArrowHeadHalfWidth * headLength / kArrowHeadLength;
    // The shaft stops at the base of the head, so its flat end does not stick out around the tip.
    const QPointF base = drawn.head - unit * headLength;
    const QPolygonF head(
        {drawn.head, base + across * headHalfWidth, base - across * headHalfWidth});
    const QColor color = qColor(paletteColor(drawn.color));
    if (drawn.kind == ArrowKind::Velocity) {
        // A pale edge keeps each velocity apart from the dots it lies along.
        painter.setPen(QPen(kEdgeColor, (kShaftWidth + 2 * kEdgeWidth) * scale, Qt::SolidLine,
                            Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(drawn.tail, base);
        painter.setPen(
            QPen(kEdgeColor, 2 * kEdgeWidth * scale, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        // Half of this line falls inside the head and is covered by its fill below, which leaves
        // 0.75 pixel showing outside at scale 1.
        painter.drawPolygon(head);
    }
    // Dashes are counted in pen widths: for a change at scale 1, 2.0 and 1.5 give dashes of 3
    // pixels and gaps of 2.25.
    QPen shaft(color, (part ? kPartWidth : kShaftWidth) * scale, Qt::SolidLine, Qt::FlatCap,
               Qt::MiterJoin);
    if (drawn.kind == ArrowKind::Change) {
        // In dashes, so that a change is never read as a velocity.
        shaft.setDashPattern({2.0, 1.5});
    }
    painter.setPen(shaft);
    painter.drawLine(drawn.tail, base);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(head);
}

void ArrowLayer::paint(QPainter& painter, const QRegion& area) const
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
    // An arrow that spans several cells is found once in each; drawn twice, its smoothed edges
    // would look heavier.
    meeting.erase(std::unique(meeting.begin(), meeting.end()), meeting.end());
    painter.save();
    // Arrows reach beyond the area being painted, and drawing there again would thicken what is
    // already on the screen.
    painter.setClipRegion(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const ArrowId id : meeting) {
        const Drawn& drawn = drawn_.at(id);
        // Sharing a cell with the area does not mean touching it.
        if (area.intersects(drawn.area)) {
            drawArrow(painter, drawn);
        }
    }
    if (!scaleTextArea_.isEmpty() && area.intersects(scaleTextArea_)) {
        painter.setFont(standInFont(kScaleFont, mapping_.layoutScale()));
        painter.setPen(Qt::black);
        painter.drawText(scaleTextArea_, Qt::AlignCenter, scaleText(*canon_));
    }
    painter.restore();
}

}  // namespace pimo::desktop
