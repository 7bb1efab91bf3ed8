// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/views/qt_message_box.h"

#include <QGuiApplication>
#include <QScreen>

#include "desktop/painting/scaled_message_box.h"
#include "desktop/views/canon_view.h"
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

}  // namespace

void QtMessageBox::Show(std::string_view text, MessageIcon icon, std::string_view title)
{
    FrameWindow* frame = frameWindow();
    // Over the frame when there is one, else on its own at the desktop's size.
    auto* box = new ScaledMessageBox(
        qtIcon(icon), fromUtf8(title), fromUtf8(text), QMessageBox::Ok, frame,
        frame != nullptr ? frame->viewport().scale() : 1,
        frame != nullptr ? frame->canonView()->scene()->width()
                         : QGuiApplication::primaryScreen()->availableGeometry().width());
    box->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(box, &QDialog::finished, box, [this] {
        if (acknowledge_) {
            acknowledge_();
        }
    });
    box->open();
}

}  // namespace pimo::desktop
