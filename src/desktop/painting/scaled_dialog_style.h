// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

namespace pimo::desktop {

// The application's style with the lengths of a small window (margins,
// spacing, icons, the size of a push button) grown by the layout's scale, so
// that a window given the scaled font looks on a projector as it does at
// 800 x 600, only larger. It serves the widgets it is set on.
class ScaledDialogStyle : public QProxyStyle {
public:
    ScaledDialogStyle(double scale, QObject* owner);

    [[nodiscard]] int pixelMetric(PixelMetric metric, const QStyleOption* option,
                                  const QWidget* widget) const override;
    // A push button takes the size the style gives it at the layout's size, scaled.
    [[nodiscard]] QSize sizeFromContents(ContentsType type, const QStyleOption* option,
                                         const QSize& contents,
                                         const QWidget* widget) const override;
    // The error and warning icons of a message box, drawn from the program's
    // vector pictures at the size the box shows them: the desktop's own are
    // small bitmaps that would blur when grown.
    [[nodiscard]] QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                                     const QWidget* widget) const override;

private:
    double scale_;
    // Set while the base style sizes a button at the layout's size, whose
    // metrics it asks this style for.
    mutable bool atLayoutSize_ = false;
};

}  // namespace pimo::desktop
