// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QPoint>
#include <QString>
#include <QStringView>

namespace pimo::desktop {

// Hot spots of the cursor pictures, by file name, in pixels of their 32 x 32 design.
using HotSpots = QHash<QString, QPoint>;

// Reads lines of "file x y"; a line that does not read so is left out.
[[nodiscard]] HotSpots parseHotSpots(QStringView text);

}  // namespace pimo::desktop
