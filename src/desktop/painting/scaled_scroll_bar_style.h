// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QProxyStyle>

namespace pimo::desktop {

// The desktop's scroll bar with its parts laid out as at the layout's own size
// and scaled with the layout, so that its arrow buttons stay square and its
// thumb in proportion on a large screen; its arrows grow with it and are
// drawn at the screen's resolution. Clicks are measured on the same parts.
class ScaledScrollBarStyle : public QProxyStyle {
public:
    explicit ScaledScrollBarStyle(QObject* owner);

    void setScale(double scale);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    [[nodiscard]] QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                       SubControl part, const QWidget* widget) const override;

private:
    double scale_ = 1;
    // A device whose resolution is the screen's times the scale: the base style
    // sizes the arrows it draws from the resolution its option's font reports.
    QImage scaledResolution_;
};

}  // namespace pimo::desktop
