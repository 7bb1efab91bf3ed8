// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/painting/clock_marks.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "desktop/painting/font_stand_ins.h"
#include "range/flight_clock.h"

namespace pimo::desktop {

namespace {

// In layout pixels.
constexpr double kMargin = 8;
constexpr double kPadding = 5;
constexpr double kGap = 6;
constexpr double kCornerRadius = 4;
const Font kMarkFont{"MS Sans Serif", 10, true};

QFont markFont(double layoutScale)
{
    // Size 10 is 13 pixels at scale 1, and so 26 at scale 2.
    return standInFont(kMarkFont, layoutScale);
}

}  // namespace

// Marks are laid out from left to right, so "Ralenti" stands first when the clock is not paused.
// No text gives an empty list.
std::vector<ClockMarks::Mark> ClockMarks::marksOf(const Canon& canon, double layoutScale)
{
    std::vector<QString> texts;
    if (clockPaused(canon)) {
        texts.push_back(QStringLiteral("Pause"));
    }
    if (canon.slowMotion) {
        texts.push_back(QStringLiteral("Ralenti ×¼"));
    }
    const QFontMetricsF metrics(markFont(layoutScale));
    std::vector<Mark> marks;
    double left = kMargin * layoutScale;
    for (const QString& text : texts) {
        // The padding counts on both sides across but only once in height. At scale 1, a text 30
        // wide gets a box 40 wide, and the next mark starts at 8 + 40 + 6 = 54.
        const double width = metrics.horizontalAdvance(text) + 2 * kPadding * layoutScale;
        const double height = metrics.height() + kPadding * layoutScale;
        const QRect box(static_cast<int>(std::floor(left)),
                        static_cast<int>(std::floor(kMargin * layoutScale)),
                        static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
        marks.push_back({box, text});
        left += width + kGap * layoutScale;
    }
    return marks;
}

void ClockMarks::sync(QWidget& scene, const Canon& canon, double layoutScale)
{
    std::vector<Mark> now = marksOf(canon, layoutScale);
    // The boxes follow from the texts and the scale, so comparing these two is enough to know that
    // nothing moved.
    const bool same = layoutScale == layoutScale_ && now.size() == shown_.size() &&
                      std::equal(now.begin(), now.end(), shown_.begin(),
                                 [](const Mark& a, const Mark& b) { return a.text == b.text; });
    if (same) {
        return;
    }
    // The old boxes are repainted to erase marks that left or moved, the new ones to show those
    // that came.
    for (const std::vector<Mark>* marks : {&shown_, &now}) {
        for (const Mark& mark : *marks) {
            scene.update(mark.box);
        }
    }
    // QWidget::update only schedules a repaint, so the new marks are in place by the time it runs.
    shown_ = std::move(now);
    layoutScale_ = layoutScale;
}

void ClockMarks::paint(QPainter& painter, const QRegion& area) const
{
    if (shown_.empty()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The scale of the last sync, at which the boxes were measured, so that the texts fit them.
    painter.setFont(markFont(layoutScale_));
    for (const Mark& mark : shown_) {
        if (!area.intersects(mark.box)) {
            continue;
        }
        painter.setPen(Qt::NoPen);
        // Black at 160 of 255, so the scene still shows through.
        painter.setBrush(QColor(0, 0, 0, 160));
        const double radius = kCornerRadius * layoutScale_;
        painter.drawRoundedRect(QRectF(mark.box), radius, radius);
        painter.setPen(Qt::white);
        painter.drawText(mark.box, Qt::AlignCenter, mark.text);
    }
    painter.restore();
}

}  // namespace pimo::desktop
