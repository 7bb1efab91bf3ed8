// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "range/scene_point.h"

namespace pimo {

// What an end of the ruler caught when it was laid near it.
enum class RulerSnap : std::uint8_t { None, Muzzle, Dot, Target };

struct RulerEnd {
    ScenePoint point{0, 0};
    RulerSnap snap = RulerSnap::None;
};

// The measuring tool over the scene: while it is shown, a press on the scene
// lays its start and the drag its end. It reads the scene and sets nothing.
struct RulerState {
    bool shown = false;
    bool measuring = false;  // a button holds its end
    bool laid = false;       // it has two ends to read
    RulerEnd from;
    RulerEnd to;
};

}  // namespace pimo
