// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>

namespace pimo::desktop {

// A message box at the layout's scale: its text, icon, buttons, margins and
// spacing grow with the layout, and its text keeps to one line unless the box
// would pass `widest` pixels. The desktop's own box wraps a text wider than a
// few hundred pixels, which a projector's fonts always are. Its text is plain
// text: a file name the pupil typed is shown as typed, tags and all.
class ScaledMessageBox : public QMessageBox {
public:
    ScaledMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
                     QWidget* parent, double scale, int widest);

protected:
    // The box's own sizing runs on these events; this one takes its place.
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fit();

    int widest_;
};

}  // namespace pimo::desktop
