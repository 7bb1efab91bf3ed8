// Pimo: a cannon, a target and the exact parabola between them, for the classroom.

#include <QApplication>

#include "desktop/application_style.h"
#include "desktop/program.h"
#include "desktop/program_identity.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    pimo::desktop::applyApplicationStyle(application);
    // The task switcher shows the window under its menu entry's name and icon.
    QGuiApplication::setDesktopFileName(pimo::desktop::applicationId());
    QApplication::setWindowIcon(pimo::desktop::programIcon());
    pimo::desktop::Program program;
    if (!program.start()) {
        return 1;
    }
    return QApplication::exec();
}
