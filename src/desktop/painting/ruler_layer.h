// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>

#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>

#include "range/canon.h"

class QPainter;

namespace pimo::desktop {

// The ruler laid over the scene, over everything else: its line from start to
// end, the run and the rise dashed beneath it, its ends (filled where they
// caught the muzzle, a dot or the target) and its reading. Where it stands
// and what it reads come from the core. Drawn as vectors at the device's
// resolution; a move repaints the narrow band along its old and new lines
// and the two places of its reading, not the box they span, so that the few
// dots under that band are all that is painted again, however many the scene holds.
class RulerLayer {
public:
    // Asks `scene` to paint again where the ruler changed since the last call.
    void sync(QWidget& scene, const Canon& canon, double layoutScale);
    // Paints what of the ruler `area` meets.
    void paint(QPainter& painter, const QRegion& area) const;

    // Where it was last drawn, for the tests: empty while hidden or not laid.
    [[nodiscard]] QRegion area() const { return shown_ ? shown_->area : QRegion(); }

private:
    struct Drawn {
        QPointF from;
        QPointF to;
        bool fromCaught = false;
        bool toCaught = false;
        std::array<QString, 3> texts;
        QRect reading;
        QRegion area;
        double layoutScale = 1;

        friend bool operator==(const Drawn& a, const Drawn& b)
        {
            return a.from == b.from && a.to == b.to && a.fromCaught == b.fromCaught &&
                   a.toCaught == b.toCaught && a.texts == b.texts &&
                   a.layoutScale == b.layoutScale && a.reading == b.reading;
        }
    };

    [[nodiscard]] static std::optional<Drawn> layOut(const Canon& canon, QSize pixels,
                                                     double layoutScale);

    std::optional<Drawn> shown_;
};

}  // namespace pimo::desktop
