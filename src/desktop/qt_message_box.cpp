// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/qt_message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "desktop/font_stand_ins.h"
#include "desktop/frame_window.h"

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

}  // namespace

void QtMessageBox::Show(std::string_view text, MessageIcon icon, std::string_view title)
{
    FrameWindow* frame = frameWindow();
    auto* box =
        new QMessageBox(qtIcon(icon), fromUtf8(title), fromUtf8(text), QMessageBox::Ok, frame);
    // Its text and button grow with the layout, so that it reads on a projector too.
    if (frame != nullptr) {
        box->setFont(standInFont(Font{}, frame->viewport().scale()));
    }
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace pimo::desktop
