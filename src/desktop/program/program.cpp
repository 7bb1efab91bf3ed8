// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/program/program.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include "desktop/platform/after_first_frame.h"
#include "desktop/platform/missing_font_notice.h"
#include "desktop/platform/program_identity.h"
#include "desktop/platform/window_loss.h"
#include "desktop/views/frame_window.h"
#include "desktop/views/session.h"

namespace pimo::desktop {

namespace {

// A picture that cannot be shown stops the start rather than leaving a blank.
bool picturesAreComplete(const PictureLibrary& pictures)
{
    if (pictures.problems().isEmpty()) {
        return true;
    }
    const QString details = pictures.problems().join(QLatin1Char('\n'));
    qCritical("Pimo cannot start, pictures are missing:\n%s", qPrintable(details));
    QMessageBox::critical(
        nullptr, QStringLiteral("Pimo"),
        QStringLiteral("Pimo ne peut pas démarrer : des images manquent.\n\n") + details);
    return false;
}

}  // namespace

Program::Program() = default;
Program::~Program() = default;

bool Program::start()
{
    // The core's start-up measures its texts while the pictures are still being read.
    const QScreen* screen = QGuiApplication::primaryScreen();
    display_ = std::make_unique<VirtualDisplay>(screen->size(), screen->devicePixelRatio());
    app_ = std::make_unique<Application>(
        Ports{*display_, textMetrics_, messageBox_, locale_, dataOut_});
    StartUp(*app_);
    if (!picturesAreComplete(pictures_)) {
        return false;
    }

    prepareFirstFrame(pictures_, app_->canon,
                      frameViewport(*display_, QSizeF(screen->geometry().size())),
                      screen->devicePixelRatio());
    session_ = std::make_unique<Session>(*app_);
    messageBox_.setAcknowledge([this] { session_->deliver(MessageOk{}); });
    QObject::connect(session_.get(), &Session::ended, qApp, &QCoreApplication::quit);
    connectDataOut(dataOut_, *session_, pictures_);
    frame_ = std::make_unique<FrameWindow>(*session_, *display_, pictures_);
    // Covering the screen by geometry too keeps it covered where no window manager runs.
    frame_->setGeometry(screen->geometry());
    frame_->showFullScreen();
    session_->settle();
    // Drawing the icon in all its sizes would hold the first frame back.
    afterFirstFrame(*frame_, [] { QApplication::setWindowIcon(programIcon()); });
    // A frame destroyed by another program ends the program as "Quitter" does.
    frameLoss_ = std::make_unique<WindowLoss>(*frame_, [this] { session_->deliver(FrameClose{}); });
    afterFirstFrame(*frame_, [this] { tellOfMissingFonts(messageBox_); });
    return true;
}

void Program::bringToFront()
{
    if (frame_ == nullptr) {
        return;
    }
    frame_->showFullScreen();
    frame_->raise();
    frame_->activateWindow();
}

}  // namespace pimo::desktop
