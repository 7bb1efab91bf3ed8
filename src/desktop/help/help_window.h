// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QTextBrowser>
#include <QWidget>

#include "desktop/painting/picture_library.h"
#include "desktop/painting/viewport.h"
#include "range/canon.h"

class QAbstractButton;
class QPushButton;

namespace pimo::desktop {

class HelpScrollBar;

// The help's text. While it has the focus, it keeps its reading keys (arrows,
// pages, space) for scrolling, and Échap asks for the help to close.
class HelpText : public QTextBrowser {
    Q_OBJECT

public:
    explicit HelpText(QWidget* parent);

    // Sizes the scroll bar for a layout at `scale`.
    void setScale(double scale);

Q_SIGNALS:
    void closeRequested();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    HelpScrollBar* scrollBar_;
};

// The help window, laid over the scene in the layout's scale: a title bar with
// its close box, the text, and a "Fermer" button. It is shown exactly while
// the core has the help shown, and takes the focus while it is.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    HelpWindow(PictureLibrary& pictures, QWidget* parent);

    void sync(const Canon& canon, const Viewport& viewport);

    [[nodiscard]] HelpText* text() const { return text_; }
    [[nodiscard]] QAbstractButton* closeBox() const { return closeBox_; }
    [[nodiscard]] QPushButton* closeButton() const { return closeButton_; }

Q_SIGNALS:
    // Échap, the close box or "Fermer".
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showHelp();
    void hideHelp();
    void writeText();
    void layOutChildren();

    PictureLibrary* pictures_;
    HelpText* text_;
    QAbstractButton* closeBox_;
    QPushButton* closeButton_;
    double scale_ = 1;
    // What the text was last written for; it is written again only when that changes.
    double writtenScale_ = 0;
    qreal writtenPixelRatio_ = 0;
    QPointer<QWidget> focusBefore_;
};

}  // namespace pimo::desktop
