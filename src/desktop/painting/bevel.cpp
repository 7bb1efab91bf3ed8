// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/painting/bevel.h"

#include <QPainter>

namespace pimo::desktop {

// Fills four strips, first the top and left in one colour, then the bottom and right in the other,
// so the second colour wins where they cross at the top-right and bottom-left corners. QRect's
// bottom() and right() are the last pixels inside: with bottom 9 and width 2 the lower strip
// starts at 9 - 2 + 1 = 8.
void drawBevel(QPainter& painter, QRect area, int width, const QColor& topLeft,
               const QColor& bottomRight)
{
    painter.fillRect(QRect(area.left(), area.top(), area.width(), width), topLeft);
    painter.fillRect(QRect(area.left(), area.top(), width, area.height()), topLeft);
    painter.fillRect(QRect(area.left(), area.bottom() - width + 1, area.width(), width),
                     bottomRight);
    painter.fillRect(QRect(area.right() - width + 1, area.top(), width, area.height()),
                     bottomRight);
}

}  // namespace pimo::desktop
