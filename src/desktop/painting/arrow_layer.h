// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QSize>

#include "desktop/painting/dirty_region.h"
#include "desktop/painting/unit_mapping.h"
#include "range/canon.h"
#include "results/velocity_arrows.h"

class QPainter;

namespace pimo::desktop {

// The velocity arrows and their changes at the trace dots that carry them,
// over the dots and under the overlay, with the scales' text in a corner while
// any shows. Each arrow is kept as its two ends in pixels, laid out when the
// arrows are turned on, when its dot or the next one changes, or when the
// scene's size, scale or step changes; a paint draws the arrows that meet its
// area, found through a grid of cells, so that neither its cost nor the
// memory held grows with the dots that carry none.
class ArrowLayer {
public:
    explicit ArrowLayer(const Canon& canon);

    // Follows the core after an event in which the children `changed` of the
    // scene changed, drawn through `mapping`; notes in `dirty` what must be
    // painted again.
    void sync(const UnitMapping& mapping, QSize pixels, const std::vector<ChildChange>& changed,
              DirtyRegion& dirty);
    // Lays out every arrow again, as for a scene shown anew.
    void rebuild(const UnitMapping& mapping, QSize pixels);

    void paint(QPainter& painter, const QRegion& area) const;

    // How many arrows are laid out, for the tests and benchmarks.
    [[nodiscard]] std::size_t arrowCount() const { return drawn_.size(); }

private:
    struct Drawn {
        QPointF tail;  // pixels
        QPointF head;
        QRect area;
        std::int16_t color;
        ArrowKind kind;
    };
    using ArrowId = std::int32_t;  // member × 4 + the kind's rank in drawing order

    void place(ArrowId id, std::optional<Arrow> arrow, DirtyRegion* dirty);
    void follow(std::int16_t member, DirtyRegion* dirty);
    void forget(std::int16_t member, DirtyRegion* dirty);
    void placeScaleText(DirtyRegion* dirty);
    void layOutAll(DirtyRegion* dirty);
    [[nodiscard]] Drawn layOut(const Arrow& arrow) const;
    void drawArrow(QPainter& painter, const Drawn& drawn) const;
    [[nodiscard]] bool flying() const;

    const Canon* canon_;
    UnitMapping mapping_;
    CellGrid grid_;
    std::vector<std::vector<ArrowId>> cells_;
    std::unordered_map<ArrowId, Drawn> drawn_;
    std::unordered_map<const Windowless*, std::int16_t> memberOf_;
    std::int16_t knownTop_ = 0;  // the highest member followed
    bool velocities_ = false;
    bool changes_ = false;
    bool flying_ = false;  // whether the ball of a traced shot flies, which carries arrows
    float step_ = 0;       // the step the scales were chosen for
    QRect scaleTextArea_;
    QSize pixels_;
};

}  // namespace pimo::desktop
