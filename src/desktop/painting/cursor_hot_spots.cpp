// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/painting/cursor_hot_spots.h"

#include <QList>

namespace pimo::desktop {

// Splits the text into lines and each line at its spaces, keeping those with exactly three fields
// whose last two are whole numbers. "hand.png 4 7" gives (4, 7), while a file name with a space
// makes four fields and is skipped. A name listed twice keeps its last spot.
HotSpots parseHotSpots(QStringView text)
{
    HotSpots spots;
    for (const QStringView line : text.split(u'\n')) {
        const QList<QStringView> fields = line.trimmed().split(u' ', Qt::SkipEmptyParts);
        if (fields.size() != 3) {
            continue;
        }
        bool xRead = false;
        bool yRead = false;
        const int x = fields[1].toInt(&xRead);
        const int y = fields[2].toInt(&yRead);
        if (xRead && yRead) {
            spots.insert(fields[0].toString(), QPoint(x, y));
        }
    }
    return spots;
}

}  // namespace pimo::desktop
