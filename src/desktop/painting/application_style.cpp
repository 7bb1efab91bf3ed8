// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/painting/application_style.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <QToolTip>

#include "desktop/painting/font_stand_ins.h"
#include "desktop/painting/windowless_painting.h"

namespace pimo::desktop {

void applyApplicationStyle(QApplication& application)
{
    QApplication::setApplicationName(QStringLiteral("Pimo"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    const QColor face = qColor(colors::kButtonFace);
    // Qt derives a full palette from the button colour; the roles set below replace the derived
    // ones.
    QPalette palette(face);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    // The bevels' colours, which every raised or sunken edge takes from here.
    palette.setColor(QPalette::Light, qColor(colors::kButtonHighlight));
    palette.setColor(QPalette::Midlight, face);
    palette.setColor(QPalette::Mid, qColor(colors::kButtonShadow));
    palette.setColor(QPalette::Dark, qColor(colors::kButtonShadow));
    palette.setColor(QPalette::Shadow, qColor(colors::kButtonDarkShadow));
    palette.setColor(QPalette::Base, qColor(colors::kWindow));
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    // Changes to the local palette reach no widget until this call.
    QApplication::setPalette(palette);

    application.setFont(standInFont(Font{}));
    // Tool tips keep their own font, apart from the application's.
    QToolTip::setFont(standInFont(Font{}));
}

}  // namespace pimo::desktop
