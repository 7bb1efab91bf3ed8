// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "aiming/angle.h"
#include "range/canon.h"
#include "range/firing.h"
#include "range/toolbar_click.h"
#include "results/legend.h"

namespace pimo::bench {

// Five traced shots of some 400 dots each, all over the scene: at 60° in a
// field of 1.2 m.s-2, at 26 to 30 m/s, one dot every 100 ms (or every `step`
// ms); or the first `shots` of them.
inline void traceFiveStrobes(Canon& canon, int shots = 5, std::int16_t step = 100)
{
    Toolbar1_ButtonClick(canon, canon.Toolbar1.button("Trace"));
    canon.launch.g = 1.2F;
    canon.launch.dt = step;
    canon.AngleIndex = 12;
    ApplyAngle(canon);
    for (int shot = 0; shot < shots; ++shot) {
        canon.launch.Vo = 26 + shot;
        Toolbar1_ButtonClick(canon, canon.Toolbar1.button("Feu"));
        while (canon.TimeB.Enabled) {
            followFlightTick(canon, TimeB_Timer(canon));
        }
    }
}

}  // namespace pimo::bench
