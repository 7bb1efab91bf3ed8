// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>
#include <string>

#include <QRect>
#include <QSize>

#include "desktop/painting/picture_library.h"

// Readable failures for Qt's geometry, found by argument-dependent lookup.
inline void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << " x " << size.height();
}
inline void PrintTo(const QPoint& point, std::ostream* out)
{
    *out << "(" << point.x() << ", " << point.y() << ")";
}
inline void PrintTo(const QRect& rect, std::ostream* out)
{
    PrintTo(rect.size(), out);
    *out << " at ";
    PrintTo(rect.topLeft(), out);
}

namespace pimo::testing {

// One picture library for the whole run, so that pictures render once; the
// test program's main owns it, and it goes before the QApplication does.
[[nodiscard]] desktop::PictureLibrary& sharedPictures();

// A screen size as a test name: "1024x768".
[[nodiscard]] inline std::string screenName(QSize screen)
{
    return std::to_string(screen.width()) + "x" + std::to_string(screen.height());
}

}  // namespace pimo::testing
