// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/platform/program_identity.h"

#include <array>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "desktop/platform/program_identity_values.h"

namespace pimo::desktop {

namespace {

// Supplies the program's version, id and icon. For the icon, two SVG drawings are loaded once, and
// each size in this list is painted from one of them into its own pixmap.
constexpr std::array kIconSizes{16, 22, 24, 32, 48, 64, 128, 256};
// Below this size the full drawing blurs; the pixel-grid drawing stays sharp.
constexpr int kLargeDrawingFrom = 32;

QPixmap renderedIcon(QSvgRenderer& renderer, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, which would show through wherever the drawing is
    // clear.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return QPixmap::fromImage(image);
}

}  // namespace

QString programVersion()
{
    return QString::fromLatin1(identity::kVersion);
}

QString applicationId()
{
    return QString::fromLatin1(identity::kApplicationId);
}

QIcon programIcon()
{
    QSvgRenderer small(QStringLiteral(":/icon/icon-16.svg"));
    QSvgRenderer large(QStringLiteral(":/icon/icon.svg"));
    QIcon icon;
    for (const int size : kIconSizes) {
        // Sizes 16, 22 and 24 use the small drawing; 32 and above use the large one.
        icon.addPixmap(renderedIcon(size < kLargeDrawingFrom ? small : large, size));
    }
    return icon;
}

}  // namespace pimo::desktop
