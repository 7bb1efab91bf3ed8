#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "choice_source.h"
#include "fake_ports.h"

namespace pimo::testing {

enum class EventKind : std::uint8_t {
    ToolbarClick,  // target: button index 1..15, enabled or not
    TimerTick,     // target: timer binding
    MessageOk,     // the open message box's OK
};

// One thing the window can deliver to the program.
struct PupilEvent {
    EventKind kind = EventKind::ToolbarClick;
    std::int16_t target = 0;
    float x = 0;
    float y = 0;

    [[nodiscard]] std::string describe() const;
};

// The program in its window as the pupil meets it: what can be clicked, what
// a modal message box keeps from being clicked, which control holds the pointer.
class Classroom {
public:
    Classroom();
    Classroom(const Classroom&) = delete;
    Classroom& operator=(const Classroom&) = delete;

    // One of the events the window can deliver now.
    [[nodiscard]] PupilEvent pick(ChoiceSource& choices) const;
    // Delivers the event through the entry points the front-end uses; one the
    // window could not deliver now is skipped. Tells what went wrong, if anything.
    [[nodiscard]] std::optional<std::string> deliver(const PupilEvent& event);

    [[nodiscard]] bool ended() const { return program_.app.Ended; }
    [[nodiscard]] const Canon& canon() const { return program_.app.canon; }

private:
    [[nodiscard]] bool messageOpen() const
    {
        return program_.messages.shown.size() > acknowledged_;
    }
    [[nodiscard]] std::optional<std::string> clickToolbar(std::int16_t index);

    FakeProgram program_;
    std::size_t acknowledged_ = 0;
};

}  // namespace pimo::testing
