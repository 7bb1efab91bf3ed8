// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "range/canon.h"
#include "range/scene_point.h"

namespace pimo {

enum class ArrowKind : std::uint8_t {
    Velocity,        // the dot's velocity
    Change,          // the change of velocity from the dot to the next one of its shot
    HorizontalPart,  // vx, a thin arrow under the velocity
    VerticalPart,    // vz, the same
};

// An arrow drawn from a trace dot, in scene units.
struct Arrow {
    ScenePoint tail;
    ScenePoint head;
    std::int16_t color;  // palette index of the dot's shot
    ArrowKind kind;
};

// The head of every arrow, in scene units (layout pixels); a shorter arrow
// keeps a head no longer than itself.
inline constexpr double kArrowHeadLength = 6;
inline constexpr double kArrowHeadHalfWidth = 3;

// The box an arrow covers, its head included, in scene units.
struct ArrowBox {
    double left, bottom, right, top;

    [[nodiscard]] bool meets(const ArrowBox& other) const
    {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};
[[nodiscard]] ArrowBox arrowBox(const Arrow& arrow);

// The arrows stand on a dot every `arrowPeriod` ms of flight or so, and a
// velocity is drawn as long as the way its dot flies in half that time: an
// arrow ends before the next one starts, whatever the step.
[[nodiscard]] double arrowPeriod(const Canon& canon);    // ms
[[nodiscard]] double velocityScale(const Canon& canon);  // scene units per m/s
// A change of velocity is g × dt: it is drawn as long, whatever the step, as
// the one of 250 ms at ten times the velocities' scale of old.
[[nodiscard]] double changeScale(const Canon& canon);  // scene units per m/s

// Whether trace dot `member` carries arrows: the first dot of its shot, the
// first of each period, and the ball of the shot in flight.
[[nodiscard]] bool carriesArrows(const Canon& canon, std::int16_t member);

// The velocity arrow of trace dot `member`, when it is a shown dot of a
// recorded shot that carries arrows.
[[nodiscard]] std::optional<Arrow> velocityArrow(const Canon& canon, std::int16_t member);

// The components vx and vz of the velocity arrow of trace dot `member`, when it has one.
[[nodiscard]] std::optional<std::array<Arrow, 2>> componentArrows(const Canon& canon,
                                                                  std::int16_t member);

// The change of velocity from trace dot `member` to the next dot of its shot,
// when `member` carries arrows, both show, and the arrow lies whole inside the scene.
[[nodiscard]] std::optional<Arrow> changeArrow(const Canon& canon, std::int16_t member);

// The scales, as written once in a corner of the scene.
[[nodiscard]] std::string arrowScaleText(const Canon& canon, std::string_view decimalSeparator);

}  // namespace pimo
