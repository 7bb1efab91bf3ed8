// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>

#include "range/canon.h"

class QPainter;

namespace pimo::desktop {

// The small marks at the scene's top-left corner that say the clock is held:
// "Pause" while the flight is stopped, "Ralenti ×¼" while it runs slowly.
// What they say comes from the core; they are painted over everything else.
class ClockMarks {
public:
    // Asks `scene` to paint again where the marks changed since the last call.
    void sync(QWidget& scene, const Canon& canon, double layoutScale);
    // Paints the marks that `area` meets.
    void paint(QPainter& painter, const QRegion& area) const;

private:
    struct Mark {
        QRect box;
        QString text;
    };

    [[nodiscard]] static std::vector<Mark> marksOf(const Canon& canon, double layoutScale);

    std::vector<Mark> shown_;
    double layoutScale_ = 0;
};

}  // namespace pimo::desktop
