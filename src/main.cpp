// Pimo: a cannon, a target and the exact parabola between them, for the classroom.

#include <QApplication>

#include "desktop/application_style.h"
#include "desktop/program.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    pimo::desktop::applyApplicationStyle(application);
    pimo::desktop::Program program;
    if (!program.start()) {
        return 1;
    }
    return QApplication::exec();
}
