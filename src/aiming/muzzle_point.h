// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "range/canon.h"

namespace pimo {

// A point of the scene in its units, z upward.
struct ScenePoint {
    double x;
    double z;
};

// M, the muzzle point of the current cannon position: the origin of the overlay.
[[nodiscard]] inline ScenePoint muzzlePoint(const Canon& canon)
{
    const auto position = static_cast<std::size_t>(canon.AngleIndex);
    return {canon.MuzzleX[position], canon.MuzzleZ[position]};
}

// T, the tip of the velocity vector drawn from M.
[[nodiscard]] inline ScenePoint tipPoint(const Canon& canon)
{
    const ScenePoint m = muzzlePoint(canon);
    return {m.x + canon.Vox, m.z + canon.Voz};
}

}  // namespace pimo
