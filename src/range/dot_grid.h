// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "range/scene_point.h"
#include "ui/picture.h"

namespace pimo {

// The trace dots by where they stand, so that finding the one under the
// pointer looks at a few cells, not at every dot on the scene. Dots are added
// in rising order and taken back from the highest, so each cell stays sorted
// and a dot leaves from the back of its cell.
class DotGrid {
public:
    // Scene units a side: wider than the hover's reach, so that three cells
    // across always hold every dot within it.
    static constexpr double kCell = 16;

    void add(std::int16_t member, ScenePoint centre);
    void remove(std::int16_t member, ScenePoint centre);
    void clear();

    // Calls `visit(member)` for every dot in the cells within one cell of `point`.
    template <class Visit>
    void forEachNear(ScenePoint point, Visit&& visit) const
    {
        const int column = columnOf(point.x);
        const int row = rowOf(point.z);
        for (int r = row - 1; r <= row + 1; ++r) {
            for (int c = column - 1; c <= column + 1; ++c) {
                if (r < 0 || r >= kRows || c < 0 || c >= kColumns) {
                    continue;
                }
                for (const std::int16_t member : cells_[index(c, r)]) {
                    visit(member);
                }
            }
        }
    }

private:
    // The scene and a margin of a cell all round, where a dot leaving it still stands.
    static constexpr int kColumns = kLandscapeSize.width / 16 + 3;
    static constexpr int kRows = kLandscapeSize.height / 16 + 3;

    [[nodiscard]] static int columnOf(double x);
    [[nodiscard]] static int rowOf(double z);
    [[nodiscard]] static std::size_t index(int column, int row)
    {
        return static_cast<std::size_t>(row) * kColumns + static_cast<std::size_t>(column);
    }
    [[nodiscard]] static std::size_t cellOf(ScenePoint centre);

    std::vector<std::vector<std::int16_t>> cells_ =
        std::vector<std::vector<std::int16_t>>(static_cast<std::size_t>(kColumns * kRows));
};

}  // namespace pimo
