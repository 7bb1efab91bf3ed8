// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pupil_run.h"

#include <algorithm>

#include "shell/scene_rules.h"
#include "ui/refusal.h"

namespace pimo::testing {

namespace {

// The first refusal since the latest RefusalsFail was built. The whole process shares it, so runs
// must follow one another and not overlap.
std::optional<std::string> refused;

void noteRefusal(std::string_view what)
{
    if (!refused) {
        refused = "the controls refused: " + std::string(what);
    }
}

// While the pupil plays, a refusal of the controls is a fault of the program.
class RefusalsFail {
public:
    RefusalsFail() : replaced_(setRefusalHandler(noteRefusal)) { refused.reset(); }
    ~RefusalsFail() { setRefusalHandler(replaced_); }
    RefusalsFail(const RefusalsFail&) = delete;
    RefusalsFail& operator=(const RefusalsFail&) = delete;

private:
    RefusalHandler replaced_;
};

// The snapshot has to be taken before delivery, since the event rules are given it along with the
// canon as the event left it. Those rules are asked only when the scene rules hold, and the first
// broken rule alone is reported.
std::optional<PupilFailure> deliverAndCheck(Classroom& room, const Event& event, std::size_t index)
{
    const BeforeEvent before = beforeEvent(room.canon());
    if (auto wrong = room.deliver(event)) {
        return PupilFailure{index, *wrong};
    }
    if (refused) {
        return PupilFailure{index, *refused};
    }
    std::vector<std::string> broken = brokenSceneRules(room.canon());
    if (broken.empty()) {
        broken = brokenEventRules(before, event, room.canon());
    }
    if (!broken.empty()) {
        return PupilFailure{index, broken.front() + ", at " + describe(event)};
    }
    return std::nullopt;
}

void noteReach(PupilReach& reach, const Canon& canon)
{
    reach.mostDots = std::max(reach.mostDots, canon.BallIndex);
    // Counts events, not fillings: a record that stays full over ten events adds ten.
    reach.fullRecords += canon.ShotCount == 5 ? 1 : 0;
}

}  // namespace

PupilRun runPupil(ChoiceSource& choices, std::size_t maxEvents, Habit habit, Keep keep)
{
    // Built before the room and so destroyed after it: a refusal while the room is being set up is
    // noted too, and comes out with the first event.
    const RefusalsFail refusals;
    Classroom room(habit);
    PupilRun run;
    while (run.eventCount < maxEvents && !room.ended() && !choices.exhausted()) {
        const Event event = room.pick(choices);
        if (keep == Keep::Events) {
            run.events.push_back(event);
        }
        // The event gets the old count as its index, so a failure at index 7 leaves eventCount at
        // 8.
        run.failure = deliverAndCheck(room, event, run.eventCount++);
        noteReach(run.reach, room.canon());
        if (run.failure) {
            break;
        }
    }
    run.reach.refusalBoxes = room.refusalBoxes();
    return run;
}

std::optional<PupilFailure> replay(const std::vector<Event>& events)
{
    const RefusalsFail refusals;
    Classroom room;
    for (std::size_t i = 0; i < events.size() && !room.ended(); ++i) {
        if (auto failure = deliverAndCheck(room, events[i], i)) {
            return failure;
        }
    }
    return std::nullopt;
}

std::vector<Event> shrink(std::vector<Event> events)
{
    // Events after the failing one are not needed: a failure at index 41 keeps 42 events.
    if (const auto failure = replay(events)) {
        events.resize(failure->eventIndex + 1);
    }
    // With 42 events the pieces are 21, 10, 5, 2 and 1 long; halving 1 gives 0 and ends the loop.
    for (std::size_t piece = std::max<std::size_t>(events.size() / 2, 1); piece > 0; piece /= 2) {
        for (std::size_t start = 0; start < events.size();) {
            std::vector<Event> shorter = events;
            const auto first = shorter.begin() + static_cast<std::ptrdiff_t>(start);
            shorter.erase(
                first, first + static_cast<std::ptrdiff_t>(std::min(piece, events.size() - start)));
            // Any failure counts, even one with another reason. After a removal `start` stays put,
            // because the events behind the gap have moved into it.
            if (replay(shorter)) {
                events = std::move(shorter);
            } else {
                start += piece;
            }
        }
    }
    return events;
}

std::string describe(const std::vector<Event>& events)
{
    std::string text;
    for (std::size_t i = 0; i < events.size(); ++i) {
        text += "  " + std::to_string(i) + ": " + describe(events[i]) + '\n';
    }
    return text;
}

}  // namespace pimo::testing
