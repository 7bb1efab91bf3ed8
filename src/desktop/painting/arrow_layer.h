// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QRegion>
#include <QSize>

#include "desktop/painting/dirty_region.h"
#include "desktop/painting/unit_mapping.h"
#include "range/canon.h"
#include "results/velocity_arrows.h"

class QPainter;

namespace pimo::desktop {

// The velocity arrows and their changes at the trace dots, over the dots and
// under the overlay, with the scales' text in a corner while any shows. Each
// arrow is laid out in pixels once, when the arrows are turned on, when its
// dot or the next one changes, or when the scene's size or scale changes, and
// drawn then into a transparent image of the scene at the device's
// resolution, where only its area is drawn again; a paint copies that image.
class ArrowLayer {
public:
    explicit ArrowLayer(const Canon& canon);

    // Follows the core after an event in which the children `changed` of the
    // scene changed, drawn through `mapping`; notes in `dirty` what must be
    // painted again.
    void sync(const UnitMapping& mapping, QSize pixels, qreal pixelRatio,
              const std::vector<ChildChange>& changed, DirtyRegion& dirty);
    // Lays out every arrow again, as for a scene shown anew.
    void rebuild(const UnitMapping& mapping, QSize pixels, qreal pixelRatio);

    void paint(QPainter& painter, const QRegion& area) const;

    // How many arrows are laid out, for the tests and benchmarks.
    [[nodiscard]] std::size_t arrowCount() const { return drawn_.size(); }

private:
    // Outlines ready to fill: the pens are stroked once, when the arrow is laid out.
    struct Drawn {
        QPainterPath edge;  // empty for a change
        QPainterPath body;
        QColor color;
        ArrowKind kind;
        QRect area;
    };
    using ArrowId = std::int32_t;  // member × 2 + kind

    void place(ArrowId id, std::optional<Arrow> arrow, DirtyRegion* dirty);
    void follow(std::int16_t member, DirtyRegion* dirty);
    void forget(std::int16_t member, DirtyRegion* dirty);
    void placeScaleText(DirtyRegion* dirty);
    [[nodiscard]] Drawn layOut(const Arrow& arrow) const;
    void drawArrows(QPainter& painter, const QRegion& area) const;
    void render(const QRegion& area);

    const Canon* canon_;
    UnitMapping mapping_;
    CellGrid grid_;
    std::vector<std::vector<ArrowId>> cells_;
    std::unordered_map<ArrowId, Drawn> drawn_;
    std::unordered_map<const Windowless*, std::int16_t> memberOf_;
    std::int16_t knownTop_ = 0;  // the highest member followed
    bool velocities_ = false;
    bool changes_ = false;
    QRect scaleTextArea_;
    QSize pixels_;
    qreal pixelRatio_ = 1;
    QImage image_;
};

}  // namespace pimo::desktop
