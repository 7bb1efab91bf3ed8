// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/views/qt_message_box.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>

#include "desktop/painting/font_stand_ins.h"
#include "desktop/painting/scaled_dialog_style.h"
#include "desktop/views/frame_window.h"

namespace pimo::desktop {

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
    }
    return QMessageBox::NoIcon;
}

// A box over the frame at the layout's scale: its text, icon, button, margins
// and spacing grow with the layout, and its text keeps to one line unless the
// box would pass the scene's width. The desktop's own box wraps a text wider
// than a few hundred pixels, which a projector's fonts always are.
class ScaledMessageBox : public QMessageBox {
public:
    // Over `frame` when there is one, else on its own at the desktop's size.
    ScaledMessageBox(Icon icon, const QString& title, const QString& text, FrameWindow* frame)
        : QMessageBox(icon, title, text, QMessageBox::Ok, frame),
          widest_(frame != nullptr ? frame->canonView()->scene()->width()
                                   : screen()->availableGeometry().width())
    {
        const double scale = frame != nullptr ? frame->viewport().scale() : 1;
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
                    gap->changeSize(static_cast<int>(std::lround(size.width() * scale)),
                                    size.height(), QSizePolicy::Fixed, QSizePolicy::Fixed);
                }
            }
        }
    }

protected:
    // The box's own sizing runs on these events; this one takes its place.
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::LayoutRequest) {
            return QMessageBox::event(event);
        }
        const bool handled = QDialog::event(event);
        fit();
        return handled;
    }
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        // The box's own sizing may have set the text to break anywhere; wrapping
        // set again breaks it between words.
        if (auto* text = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            text->setWordWrap(true);
        }
        fit();
        // Placed again over the frame, as the desktop places a box, at the size it now has.
        adjustPosition(parentWidget());
    }

private:
    // Wide enough for the text on one line, at most as wide as the scene. The
    // label's least width holds the line, so that the layout gives it room;
    // nothing changes when it already does, so the layout settles.
    void fit()
    {
        auto* text = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QLayout* grid = layout();
        if (text == nullptr || grid == nullptr) {
            return;
        }
        const QMargins margins = text->contentsMargins();
        const int line = static_cast<int>(std::ceil(
                             QFontMetricsF(text->font()).horizontalAdvance(text->text()))) +
                         margins.left() + margins.right() + 2 * text->margin() + 1;
        const int around = grid->totalMinimumSize().width() -
                           std::max(text->minimumWidth(), text->minimumSizeHint().width());
        text->setMinimumWidth(std::max(0, std::min(line, widest_ - around)));
        const int width = std::min(grid->totalMinimumSize().width(), widest_);
        const int height = grid->hasHeightForWidth() ? grid->totalHeightForWidth(width)
                                                     : grid->totalMinimumSize().height();
        setFixedSize(width, height);
    }

    int widest_;
};

}  // namespace

void QtMessageBox::Show(std::string_view text, MessageIcon icon, std::string_view title)
{
    auto* box = new ScaledMessageBox(qtIcon(icon), fromUtf8(title), fromUtf8(text), frameWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QDialog::finished, box, [this] {
        if (acknowledge_) {
            acknowledge_();
        }
    });
    box->open();
}

}  // namespace pimo::desktop
