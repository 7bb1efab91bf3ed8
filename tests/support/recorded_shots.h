// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "range/canon.h"
#include "range/constants.h"
#include "range/shot_record.h"

namespace pimo::testing {

struct ShotToRecord {
    double vo;        // m/s
    double degrees;   // converted as the program converts angles
    float g = 0;      // 0: the field the scene has, as the fire command records it
    double air = 0;   // kg.m-3; 0: no air
    double mass = 1;  // kg
};

// Puts shots on record as the fire command records them.
inline void recordShots(Canon& canon, const std::vector<ShotToRecord>& shots)
{
    canon.ShotCount = static_cast<std::int16_t>(shots.size());
    canon.shots.clear();
    for (const ShotToRecord& shot : shots) {
        LaunchSettings fired = canon.launch;
        fired.Vo = shot.vo;
        fired.alpha = shot.degrees * kPi / 180;
        fired.mb = shot.mass;
        fired.g = shot.g > 0 ? shot.g : canon.launch.g;
        fired.air = shot.air;
        canon.shots.push_back(
            shotFiredWith(fired, static_cast<std::int16_t>(canon.shots.size()), canon.BallIndex));
    }
}

}  // namespace pimo::testing
