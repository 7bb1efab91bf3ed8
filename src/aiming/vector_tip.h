// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "range/canon.h"
#include "range/launches.h"
#include "range/scene_point.h"

namespace pimo {

// T, the tip of the velocity vector drawn from the muzzle point M.
[[nodiscard]] inline ScenePoint tipPoint(const Canon& canon)
{
    const ScenePoint m = muzzlePoint(canon);
    return {m.x + canon.Vox, m.z + canon.Voz};
}

}  // namespace pimo
