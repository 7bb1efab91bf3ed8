// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace pimo::desktop {

// A frame `width` pixels deep inside `area`: one colour along its top and left
// edges, another along its bottom and right ones. Light above dark looks raised,
// dark above light sunken.
void drawBevel(QPainter& painter, QRect area, int width, const QColor& topLeft,
               const QColor& bottomRight);

}  // namespace pimo::desktop
