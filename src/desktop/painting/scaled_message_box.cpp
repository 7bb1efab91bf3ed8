// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/painting/scaled_message_box.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QSpacerItem>

#include "desktop/painting/font_stand_ins.h"
#include "desktop/painting/scaled_dialog_style.h"

namespace pimo::desktop {

ScaledMessageBox::ScaledMessageBox(Icon icon, const QString& title, const QString& text,
                                   StandardButtons buttons, QWidget* parent, double scale,
                                   int widest)
    : QMessageBox(icon, title, QString(), buttons, parent), widest_(widest)
{
    setTextFormat(Qt::PlainText);
    setText(text);
    auto* style = new ScaledDialogStyle(scale, this);
    setStyle(style);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->setStyle(style);
    }
    setFont(standInFont(Font{}, scale));
    // The icon is drawn again at the size the style now gives it.
    setIcon(icon);
    // The gap between the icon and the text is a fixed length of the box's own.
    if (QLayout* grid = layout()) {
        for (int item = 0; item < grid->count(); ++item) {
            if (QSpacerItem* gap = grid->itemAt(item)->spacerItem()) {
                const QSize size = gap->sizeHint();
                gap->changeSize(static_cast<int>(std::lround(size.width() * scale)), size.height(),
                                QSizePolicy::Fixed, QSizePolicy::Fixed);
            }
        }
    }
}

bool ScaledMessageBox::event(QEvent* event)
{
    if (event->type() != QEvent::LayoutRequest) {
        return QMessageBox::event(event);
    }
    const bool handled = QDialog::event(event);
    fit();
    return handled;
}

void ScaledMessageBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    // The box's own sizing may have set the text to break anywhere; wrapping
    // set again breaks it between words.
    if (auto* text = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        text->setWordWrap(true);
    }
    fit();
    // Placed again over its parent, as the desktop places a box, at the size it now has.
    adjustPosition(parentWidget());
}

// Wide enough for the text on one line, at most `widest_`. The label's least
// width holds the line, so that the layout gives it room; nothing changes
// when it already does, so the layout settles.
void ScaledMessageBox::fit()
{
    auto* text = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QLayout* grid = layout();
    if (text == nullptr || grid == nullptr) {
        return;
    }
    const QMargins margins = text->contentsMargins();
    const int line =
        static_cast<int>(std::ceil(QFontMetricsF(text->font()).horizontalAdvance(text->text()))) +
        margins.left() + margins.right() + 2 * text->margin() + 1;
    const int around = grid->totalMinimumSize().width() -
                       std::max(text->minimumWidth(), text->minimumSizeHint().width());
    text->setMinimumWidth(std::max(0, std::min(line, widest_ - around)));
    const int width = std::min(grid->totalMinimumSize().width(), widest_);
    const int height = grid->hasHeightForWidth() ? grid->totalHeightForWidth(width)
                                                 : grid->totalMinimumSize().height();
    setFixedSize(width, height);
}

}  // namespace pimo::desktop
