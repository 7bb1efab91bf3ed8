#include "shell/timed_quit.h"

#include "shell/application.h"

namespace pimo {

namespace {

constexpr std::int16_t kClosedDoor = 7;
constexpr std::int16_t kOpenDoor = 8;

}  // namespace

void StartTimedQuit(Canon& canon)
{
    canon.Toolbar1.button("Quitter").Image = kOpenDoor;
    canon.timequit1.Enabled = true;
}

void timequit1_Timer(Canon& canon)
{
    canon.Toolbar1.button("Quitter").Image = kClosedDoor;
    canon.Timequit2.Enabled = true;
}

void Timequit2_Timer(Application& app)
{
    UnloadFrmMain(app);
}

}  // namespace pimo
