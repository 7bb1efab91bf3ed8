// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "range/canon.h"
#include "shell/event.h"

namespace pimo {

// The rules that hold between any two events, whatever the pupil did: each
// broken one is told in a line of its own. Empty when all hold.
[[nodiscard]] std::vector<std::string> brokenSceneRules(const Canon& canon);

// What the rules across one event compare, taken just before it: what a
// click on a status panel can change.
struct BeforeEvent {
    struct Dialog {
        bool shown = false;
        std::int64_t zOrder = 0;
        std::int16_t slider = 0;
        std::string value;
    };
    std::array<Dialog, kParameterDialogDesigns.size()> dialogs;
    std::vector<bool> panelsShown;
    std::vector<Bevel> panelBevels;
    bool helpShown = false;
    bool rulerShown = false;
    // What the pupil sets: the ruler never changes it.
    std::array<double, 7> settings{};
};
[[nodiscard]] BeforeEvent beforeEvent(const Canon& canon);

// The rules across one event: a click on a hidden panel changes nothing, no
// dialog opens while the graphs are shown (one already open stays open and
// works), and the ruler, its key, its menu entry and the pointer it takes
// change no setting.
[[nodiscard]] std::vector<std::string> brokenEventRules(const BeforeEvent& before,
                                                        const Event& event, const Canon& after);

}  // namespace pimo
