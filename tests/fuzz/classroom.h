// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "choice_source.h"
#include "fake_ports.h"
#include "shell/event.h"

namespace pimo::testing {

// How the pupil plays. In a lesson the pupil tries everything evenly and
// now and then quits. In a marathon the pupil never quits, fires and undoes
// traced shots over and over, and lets flights run their course, so that a
// session reaches the states that take long to build: a full record, many
// undone shots, dots up to their 16-bit guard.
enum class Habit : std::uint8_t { Lesson, Marathon };

// The program in its window as the pupil meets it. The pupil looks at the
// screen to choose what to do (a dialog shown, a ball in flight, a button
// held down), but what reaches the program, and whether it does anything,
// is the program's own business: every event goes through `deliver`.
class Classroom {
public:
    explicit Classroom(Habit habit = Habit::Lesson);
    Classroom(const Classroom&) = delete;
    Classroom& operator=(const Classroom&) = delete;

    // One thing the pupil does next, from what is on the screen and, for the
    // marathon pupil, where it is in its round of clicks.
    [[nodiscard]] Event pick(ChoiceSource& choices);
    // Delivers the event as the window does; tells what the pupil saw go
    // wrong, if anything: a disabled button or a key that acted, anything
    // but "OK" that acted while a refusal box was open, the cannon turned in flight.
    [[nodiscard]] std::optional<std::string> deliver(const Event& event);

    [[nodiscard]] bool ended() const { return program_.app.Ended; }
    [[nodiscard]] const Canon& canon() const { return program_.app.canon; }
    // How many times each refusal box has been shown, by its text.
    [[nodiscard]] const std::map<std::string, std::uint64_t>& refusalBoxes() const
    {
        return refusalBoxes_;
    }

private:
    [[nodiscard]] Event pickAnything(ChoiceSource& choices);
    [[nodiscard]] Event pickToolbar(ChoiceSource& choices);
    [[nodiscard]] Event pickKey(ChoiceSource& choices) const;
    [[nodiscard]] Event pickPointer(ChoiceSource& choices) const;
    [[nodiscard]] Event pickInDialog(ChoiceSource& choices) const;
    [[nodiscard]] std::optional<Event> pickWhileAThumbIsHeld(ChoiceSource& choices) const;
    [[nodiscard]] bool mustChangeNothing(const Event& event) const;
    bool forgetNotedChanges();

    Habit habit_;
    FakeProgram program_;
    std::map<std::string, std::uint64_t> refusalBoxes_;
    std::size_t roundStep_ = 0;  // where the marathon pupil is in its round
};

// The event in words, for a report.
[[nodiscard]] std::string describe(const Event& event);

}  // namespace pimo::testing
