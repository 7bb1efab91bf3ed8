// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "range/dot_grid.h"

#include <algorithm>
#include <cmath>

namespace pimo {

int DotGrid::columnOf(double x)
{
    return static_cast<int>(std::floor(x / kCell)) + 1;
}

int DotGrid::rowOf(double z)
{
    return static_cast<int>(std::floor(z / kCell)) + 1;
}

// A dot beyond the margin is kept in the nearest edge cell: it is found there
// as well as anywhere, its distance being checked by whoever looks.
std::size_t DotGrid::cellOf(ScenePoint centre)
{
    return index(std::clamp(columnOf(centre.x), 0, kColumns - 1),
                 std::clamp(rowOf(centre.z), 0, kRows - 1));
}

void DotGrid::add(std::int16_t member, ScenePoint centre)
{
    cells_[cellOf(centre)].push_back(member);
}

void DotGrid::remove(std::int16_t member, ScenePoint centre)
{
    std::vector<std::int16_t>& cell = cells_[cellOf(centre)];
    if (!cell.empty() && cell.back() == member) {
        cell.pop_back();
    } else {
        std::erase(cell, member);
    }
}

void DotGrid::clear()
{
    for (std::vector<std::int16_t>& cell : cells_) {
        cell.clear();
    }
}

}  // namespace pimo
