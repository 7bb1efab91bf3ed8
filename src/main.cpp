// Pimo: a cannon, a target and the exact parabola between them, for the classroom.

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include "desktop/application_style.h"
#include "desktop/frame_window.h"
#include "desktop/picture_library.h"
#include "desktop/qt_locale.h"
#include "desktop/qt_message_box.h"
#include "desktop/qt_text_metrics.h"
#include "desktop/session.h"
#include "desktop/virtual_display.h"
#include "shell/application.h"

namespace {

// A picture that cannot be shown stops the start rather than leaving a blank.
bool picturesAreComplete(const pimo::desktop::PictureLibrary& pictures)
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

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    pimo::desktop::applyApplicationStyle(application);

    pimo::desktop::PictureLibrary pictures;
    if (!picturesAreComplete(pictures)) {
        return 1;
    }

    const QScreen* screen = QGuiApplication::primaryScreen();
    pimo::desktop::VirtualDisplay display(screen->size());
    pimo::desktop::QtTextMetrics textMetrics;
    pimo::desktop::QtMessageBox messageBox;
    const pimo::desktop::QtLocale locale;
    pimo::Application app(pimo::Ports{display, textMetrics, messageBox, locale});
    pimo::StartUp(app);

    pimo::desktop::Session session(app);
    QObject::connect(&session, &pimo::desktop::Session::ended, &application,
                     &QCoreApplication::quit);
    pimo::desktop::FrameWindow frame(session, display, pictures);
    // Covering the screen by geometry too keeps it covered where no window manager runs.
    frame.setGeometry(screen->geometry());
    frame.showFullScreen();
    session.settle();
    return QApplication::exec();
}
