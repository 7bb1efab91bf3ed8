// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <limits>

namespace pimo {

// The distances between the numbered ticks and between the small ticks of an axis, in metres.
struct TickSteps {
    double numbered;
    double small;
};

// One band of plotted lengths: those below `below`, down to the band before.
// A length on a limit goes to the band above it: with the band below, most
// limits would put a numbered tick on the plot's far edge, where the border
// cuts its number off.
struct StepBand {
    float below;
    TickSteps steps;
};

inline constexpr float kNoLimit = std::numeric_limits<float>::infinity();

// Horizontal steps, by the plotted width. Beyond 5000 m, which only weak
// fields reach (about 44 km at 1 m.s-2), the 1-2-5 progression goes on, so
// that the numbers stay as far apart as in the bands below.
inline constexpr std::array<StepBand, 13> kWidthSteps{{
    {12.5F, {2, 0.5}},
    {25, {5, 1}},
    {50, {10, 2}},
    {125, {20, 5}},
    {250, {50, 10}},
    {500, {100, 20}},
    {1250, {200, 50}},
    {2500, {500, 100}},
    {5000, {1000, 200}},
    {12500, {2000, 500}},
    {25000, {5000, 1000}},
    {50000, {10000, 2000}},
    {kNoLimit, {20000, 5000}},
}};

// Vertical steps, by the plotted height, in the same progression beyond 4000 m.
inline constexpr std::array<StepBand, 17> kHeightSteps{{
    {0.5F, {0.1, 0.02}},
    {1, {0.2, 0.05}},
    {2, {0.5, 0.1}},
    {4, {1, 0.2}},
    {10, {2, 0.5}},
    {20, {5, 1}},
    {40, {10, 2}},
    {100, {20, 5}},
    {200, {50, 10}},
    {400, {100, 20}},
    {1000, {200, 50}},
    {2000, {500, 100}},
    {4000, {1000, 200}},
    {10000, {2000, 500}},
    {20000, {5000, 1000}},
    {40000, {10000, 2000}},
    {kNoLimit, {20000, 5000}},
}};

// The steps of the band that holds `length`. Every length gets a band, the
// last one when no limit lies above it (a length of NaN included), so that
// the tick loops always advance.
template <std::size_t N>
[[nodiscard]] constexpr TickSteps stepsFor(const std::array<StepBand, N>& bands, float length)
{
    for (std::size_t i = 0; i + 1 < N; ++i) {
        if (length < bands[i].below) {
            return bands[i].steps;
        }
    }
    return bands[N - 1].steps;
}

template <std::size_t N>
[[nodiscard]] constexpr bool bandsAreSound(const std::array<StepBand, N>& bands)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (!(bands[i].steps.numbered > 0 && bands[i].steps.small > 0) ||
            (i > 0 && !(bands[i - 1].below < bands[i].below))) {
            return false;
        }
    }
    return N > 0 && bands[N - 1].below == kNoLimit;
}
static_assert(bandsAreSound(kWidthSteps) && bandsAreSound(kHeightSteps),
              "every band has positive steps, and the limits rise to no limit");

}  // namespace pimo
