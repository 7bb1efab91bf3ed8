// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "range/canon.h"
#include "range/scene_point.h"

namespace pimo {

enum class ArrowKind : std::uint8_t {
    Velocity,  // the dot's velocity
    Change,    // the change of velocity from the dot to the next one of its shot
};

// An arrow drawn from a trace dot, in scene units.
struct Arrow {
    ScenePoint tail;
    ScenePoint head;
    std::int16_t color;  // palette index of the dot's shot
    ArrowKind kind;
};

// One scale for every shot. A change of velocity is g × dt, a few m/s: it is
// drawn ten times as large as a velocity, so that it stands clear of its dot.
inline constexpr double kVelocityScale = 1;  // scene units per m/s
inline constexpr double kChangeScale = 10;

// The velocity arrow of trace dot `member`, when it is a shown dot of a recorded shot.
[[nodiscard]] std::optional<Arrow> velocityArrow(const Canon& canon, std::int16_t member);

// The change of velocity from trace dot `member` to the next dot of its shot,
// when both are placed and `member` shows.
[[nodiscard]] std::optional<Arrow> changeArrow(const Canon& canon, std::int16_t member);

// The scales, as written once in a corner of the scene.
[[nodiscard]] std::string arrowScaleText(std::string_view decimalSeparator);

}  // namespace pimo
