// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/painting/scaled_scroll_bar_style.h"

#include <algorithm>
#include <cmath>

#include <QStyleOptionSlider>
#include <QWidget>

namespace pimo::desktop {

namespace {

// QImage keeps its resolution in dots per metre, so 96 dots per inch become 96 / 0.0254, cut to
// 3779.
constexpr double kInchesPerMetre = 1 / 0.0254;
constexpr double kLayoutDpi = 96;

// The bar's rectangle at the layout's size, in whole pixels as the base style measures.
QRect atLayoutSize(const QRect& rect, double scale)
{
    // A side is never less than 1, because onScreen() divides by it. The rectangle starts at 0, 0,
    // so parts are measured from the bar's own corner.
    return {0, 0, std::max(1, static_cast<int>(std::lround(rect.width() / scale))),
            std::max(1, static_cast<int>(std::lround(rect.height() / scale)))};
}

// A part measured at the layout's size, put on the bar as it is on screen; the
// edges are rounded alone, so that the parts still meet and end at the bar's ends.
QRect onScreen(const QRect& part, const QRect& layout, const QRect& bar)
{
    // Taken from the two rectangles and not from the scale, which makes up for the rounding in
    // atLayoutSize(). A bar 25 wide at scale 1.5 is laid out 17 wide, and 17 * (25 / 17) ends at
    // 25 again.
    const double x = static_cast<double>(bar.width()) / layout.width();
    const double y = static_cast<double>(bar.height()) / layout.height();
    const auto edge = [](int at, double factor) {
        return static_cast<int>(std::lround(at * factor));
    };
    const int left = edge(part.left(), x);
    const int top = edge(part.top(), y);
    // The far edge is left + width, not QRect::right(), which is one less. Two parts that meet at
    // 17 both get lround(25.5) = 26 at a factor of 1.5, so no gap or overlap appears.
    return QRect(left, top, edge(part.left() + part.width(), x) - left,
                 edge(part.top() + part.height(), y) - top)
        .translated(bar.topLeft());
}

}  // namespace

ScaledScrollBarStyle::ScaledScrollBarStyle(QObject* owner)
    : scaledResolution_(1, 1, QImage::Format_RGB32)
{
    setParent(owner);
    setScale(1);
}

// The scale must be above zero, since subControlRect() divides by it. Nothing is repainted here;
// bars already on screen change at their next paint.
void ScaledScrollBarStyle::setScale(double scale)
{
    scale_ = scale;
    const int dotsPerMetre = static_cast<int>(kLayoutDpi * scale * kInchesPerMetre);
    scaledResolution_.setDotsPerMeterX(dotsPerMetre);
    scaledResolution_.setDotsPerMeterY(dotsPerMetre);
}

void ScaledScrollBarStyle::drawComplexControl(ComplexControl control,
                                              const QStyleOptionComplex* option, QPainter* painter,
                                              const QWidget* widget) const
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || slider == nullptr || widget == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionSlider atScale = *slider;
    // Only the font's resolution is changed, and the rectangle stays the bar's real one. The
    // metrics are made for the one-pixel image, whose sole use is to report the scaled resolution.
    atScale.fontMetrics = QFontMetrics(widget->font(), &scaledResolution_);
    QProxyStyle::drawComplexControl(control, &atScale, painter, widget);
}

QRect ScaledScrollBarStyle::subControlRect(ComplexControl control,
                                           const QStyleOptionComplex* option, SubControl part,
                                           const QWidget* widget) const
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || slider == nullptr || widget == nullptr) {
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
    QStyleOptionSlider layout = *slider;
    layout.rect = atLayoutSize(slider->rect, scale_);
    // The option may be the one drawComplexControl() made, with its metrics already scaled. The
    // widget's own metrics are put back, so that onScreen() is the only scaling of the parts.
    layout.fontMetrics = widget->fontMetrics();
    return onScreen(QProxyStyle::subControlRect(control, &layout, part, widget), layout.rect,
                    slider->rect);
}

}  // namespace pimo::desktop
