// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace pimo {

// A point of the scene in its units, z upward; on the graph's plot, metres.
struct ScenePoint {
    double x;
    double z;
};

}  // namespace pimo
