// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pupil_run.h"

#include <algorithm>

#include "shell/scene_rules.h"

namespace pimo::testing {

namespace {

std::optional<PupilFailure> deliverAndCheck(Classroom& room, const PupilEvent& event,
                                            std::size_t index)
{
    if (auto wrong = room.deliver(event)) {
        return PupilFailure{index, *wrong};
    }
    if (const auto broken = brokenSceneRules(room.canon()); !broken.empty()) {
        return PupilFailure{index, broken.front()};
    }
    return std::nullopt;
}

}  // namespace

PupilRun runPupil(ChoiceSource& choices, std::size_t maxEvents)
{
    Classroom room;
    PupilRun run;
    while (run.events.size() < maxEvents && !room.ended() && !choices.exhausted()) {
        const PupilEvent event = room.pick(choices);
        run.events.push_back(event);
        if ((run.failure = deliverAndCheck(room, event, run.events.size() - 1))) {
            break;
        }
    }
    return run;
}

std::optional<PupilFailure> replay(const std::vector<PupilEvent>& events)
{
    Classroom room;
    for (std::size_t i = 0; i < events.size() && !room.ended(); ++i) {
        if (auto failure = deliverAndCheck(room, events[i], i)) {
            return failure;
        }
    }
    return std::nullopt;
}

std::vector<PupilEvent> shrink(std::vector<PupilEvent> events)
{
    if (const auto failure = replay(events)) {
        events.resize(failure->eventIndex + 1);
    }
    for (std::size_t piece = std::max<std::size_t>(events.size() / 2, 1); piece > 0; piece /= 2) {
        for (std::size_t start = 0; start < events.size();) {
            std::vector<PupilEvent> shorter = events;
            const auto first = shorter.begin() + static_cast<std::ptrdiff_t>(start);
            shorter.erase(
                first, first + static_cast<std::ptrdiff_t>(std::min(piece, events.size() - start)));
            if (replay(shorter)) {
                events = std::move(shorter);
            } else {
                start += piece;
            }
        }
    }
    return events;
}

std::string describe(const std::vector<PupilEvent>& events)
{
    std::string text;
    for (std::size_t i = 0; i < events.size(); ++i) {
        text += "  " + std::to_string(i) + ": " + events[i].describe() + '\n';
    }
    return text;
}

}  // namespace pimo::testing
