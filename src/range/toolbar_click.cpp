#include "range/toolbar_click.h"

#include <array>
#include <string_view>

#include "range/firing.h"
#include "shell/timed_quit.h"

namespace pimo {

namespace {

struct Command {
    std::string_view key;
    void (*run)(Canon&);
};

// In the order the keys are compared; exact, case-sensitive keys.
constexpr std::array<Command, 2> kCommands{{
    {"Feu", Fire},
    {"Quitter", StartTimedQuit},
}};

}  // namespace

void Toolbar1_ButtonClick(Canon& canon, const Button& button)
{
    for (const Command& command : kCommands) {
        if (button.Key == command.key) {
            command.run(canon);
            return;
        }
    }
}

}  // namespace pimo
