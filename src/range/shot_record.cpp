// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "range/shot_record.h"

#include <algorithm>
#include <numbers>

#include "range/parameter_designs.h"
#include "range/trajectory.h"

namespace pimo {

void CheckNewShot(Canon& canon)
{
    canon.ShotIsNew = true;
    // Every entry is compared, exactly as stored: a shot that differs only in
    // its mass is a new one, though it flies the same parabola; one that
    // differs only in its gravity field or in its air flies another.
    for (std::size_t i = 1; i <= static_cast<std::size_t>(canon.ShotCount); ++i) {
        if (canon.ShotVo.at(i) == canon.launch.Vo && canon.ShotAlpha.at(i) == canon.launch.alpha &&
            canon.ShotMass.at(i) == canon.launch.mb && canon.ShotG.at(i) == canon.launch.g &&
            canon.ShotAir.at(i) == canon.launch.air) {
            canon.ShotIsNew = false;
        }
    }
}

void ResizeShotArrays(Canon& canon)
{
    const auto size = static_cast<std::size_t>(canon.ShotCount) + 1;
    for (std::vector<double>* entries : shotRecord(canon)) {
        entries->resize(size);
    }
}

void RecordShot(Canon& canon)
{
    const auto entry = static_cast<std::size_t>(canon.ShotCount);
    canon.ShotVo.at(entry) = canon.launch.Vo;
    canon.ShotAlpha.at(entry) = canon.launch.alpha;
    canon.ShotMass.at(entry) = canon.launch.mb;
    canon.ShotG.at(entry) = canon.launch.g;
    canon.ShotAir.at(entry) = canon.launch.air;
}

std::int16_t longestTracedFlight(const Canon& canon)
{
    // Straight up at the highest speed from the highest muzzle, in the weakest
    // field, a tick every shortest step: no flight whose parameters stay within
    // the dialogs' limits stays in the air longer, whatever changes while it flies.
    const Launch highest{
        .speed = rangeOf(Parameter::Speed).highest,
        .angle = std::numbers::pi / 2,
        .g = rangeOf(Parameter::Gravity).lowest,
        .muzzle = {0, *std::max_element(canon.MuzzleZ.begin(), canon.MuzzleZ.end())},
    };
    const double step = rangeOf(Parameter::TimeStep).lowest;
    int ticks = 1;
    while (ballCornerAt(highest, (ticks - 1) * step).z >= 0) {
        ++ticks;
    }
    return static_cast<std::int16_t>(ticks);
}

}  // namespace pimo
