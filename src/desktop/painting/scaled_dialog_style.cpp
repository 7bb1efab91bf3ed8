// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/painting/scaled_dialog_style.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QSvgRenderer>
#include <QWidget>

namespace pimo::desktop {

namespace {

// The lengths that do not follow the font by themselves.
constexpr std::array kScaledMetrics{
    QStyle::PM_MessageBoxIconSize,      QStyle::PM_ButtonIconSize,
    QStyle::PM_SmallIconSize,           QStyle::PM_ButtonMargin,
    QStyle::PM_ButtonDefaultIndicator,  QStyle::PM_DefaultFrameWidth,
    QStyle::PM_LayoutLeftMargin,        QStyle::PM_LayoutTopMargin,
    QStyle::PM_LayoutRightMargin,       QStyle::PM_LayoutBottomMargin,
    QStyle::PM_LayoutHorizontalSpacing, QStyle::PM_LayoutVerticalSpacing,
    QStyle::PM_FocusFrameHMargin,       QStyle::PM_FocusFrameVMargin,
};

// Rounds to the nearest pixel: 11 at scale 1.5 is 16.5 and gives 17.
int scaled(int length, double scale)
{
    return static_cast<int>(std::lround(length * scale));
}

QSize scaled(QSize size, double scale)
{
    return {scaled(size.width(), scale), scaled(size.height(), scale)};
}

QString messageIconResource(QStyle::StandardPixmap icon)
{
    switch (icon) {
        case QStyle::SP_MessageBoxCritical:
            return QStringLiteral(":/pictures/messages/error.svg");
        case QStyle::SP_MessageBoxWarning:
            return QStringLiteral(":/pictures/messages/warning.svg");
        default:
            return {};
    }
}

}  // namespace

// Naming the style makes the proxy create a base of its own, where passing the application's style
// object would take ownership of it. A widget does not own the style set on it, so `owner` deletes
// this one and must outlive its use.
ScaledDialogStyle::ScaledDialogStyle(double scale, QObject* owner)
    : QProxyStyle(QApplication::style()->name()), scale_(scale)
{
    setParent(owner);
}

int ScaledDialogStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                   const QWidget* widget) const
{
    const int length = QProxyStyle::pixelMetric(metric, option, widget);
    // While sizeFromContents() runs, the base style must get its metrics unscaled, because the
    // finished size is scaled afterwards and the margins would otherwise grow twice.
    if (atLayoutSize_ ||
        std::find(kScaledMetrics.begin(), kScaledMetrics.end(), metric) == kScaledMetrics.end()) {
        return length;
    }
    return scaled(length, scale_);
}

// Shrinks the contents and the icon to the layout's size, lets the base style add its margins
// there, and grows the sum. At scale 2, contents of 120 x 40 go in as 60 x 20; if the base adds 20
// x 10, the 80 x 30 comes back as 160 x 60.
QSize ScaledDialogStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                          const QSize& contents, const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (type != CT_PushButton || button == nullptr || scale_ == 1) {
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    }
    QStyleOptionButton atLayout = *button;
    atLayout.iconSize = scaled(button->iconSize, 1 / scale_);
    atLayoutSize_ = true;
    const QSize size =
        QProxyStyle::sizeFromContents(type, &atLayout, scaled(contents, 1 / scale_), widget);
    // Must be cleared as soon as the base returns, or pixelMetric() would go on giving unscaled
    // lengths to every widget of this style.
    atLayoutSize_ = false;
    return scaled(size, scale_);
}

QIcon ScaledDialogStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                      const QWidget* widget) const
{
    const QString resource = messageIconResource(icon);
    QSvgRenderer drawing(resource);
    // Icons without a picture of their own, and pictures that fail to load, fall back to the base
    // style's icon.
    if (resource.isEmpty() || !drawing.isValid()) {
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    // As large as the desktop's own icon in its box, grown with the layout.
    const int slot = baseStyle()->pixelMetric(PM_MessageBoxIconSize, option, widget);
    const QSize desktop =
        QProxyStyle::standardIcon(icon, option, widget).actualSize(QSize(slot, slot));
    // The slot was asked of the base style directly, so the scale is applied only here. With a
    // slot of 48 and a desktop icon of 32, scale 1.5 gives a side of 48.
    const int side = scaled(std::min(desktop.width(), slot), scale_);
    const qreal ratio = widget != nullptr ? widget->devicePixelRatioF() : qApp->devicePixelRatio();
    QPixmap picture(QSize(side, side) * ratio);
    // A new pixmap's contents are undefined, and the drawing need not cover all of it.
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        drawing.render(&painter);
    }
    // Set after drawing, so that the renderer filled the pixmap in device pixels. A side of 48 at
    // ratio 2 is drawn 96 pixels wide and shown as 48.
    picture.setDevicePixelRatio(ratio);
    return QIcon(picture);
}

}  // namespace pimo::desktop
