// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "range/canon.h"
#include "range/constants.h"

namespace pimo::testing {

struct RecordedShot {
    double vo;       // m/s
    double degrees;  // converted as the program converts angles
    float g = 0;     // 0: the field the scene has, as the fire command records it
    double air = 0;  // kg.m-3; 0: no air
};

// Puts shots on record as the fire command records them, entry 0 unused.
inline void recordShots(Canon& canon, const std::vector<RecordedShot>& shots)
{
    canon.ShotCount = static_cast<std::int16_t>(shots.size());
    for (std::vector<double>* entries : shotRecord(canon)) {
        entries->assign(shots.size() + 1, 0);
    }
    std::size_t i = 0;
    for (const RecordedShot& shot : shots) {
        ++i;
        canon.ShotVo[i] = shot.vo;
        canon.ShotAlpha[i] = shot.degrees * kPi / 180;
        canon.ShotMass[i] = 1;
        canon.ShotG[i] = shot.g > 0 ? shot.g : canon.launch.g;
        canon.ShotAir[i] = shot.air;
    }
}

}  // namespace pimo::testing
