// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results/free_place.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <variant>
#include <vector>

#include "ui/units.h"

namespace pimo {

namespace {

// Side of a cell of the grid that notes what is drawn, in pixels. A drawn
// thing takes every cell it touches, so the test errs on the side of room.
constexpr double kCell = 2;

// Which cells of the box something has been drawn into, with the sums that
// tell at once whether a block of cells is empty.
class Occupancy {
public:
    // Rounding up gives a partly covered last cell its own column or row: a width of 101 pixels
    // makes 51 columns. At least one cell is kept in each direction, so clamping to `count - 1`
    // stays valid.
    Occupancy(double width, double height)
        : columns_(
              std::max<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(std::ceil(width / kCell)))),
          rows_(
              std::max<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(std::ceil(height / kCell)))),
          width_(width),
          height_(height),
          taken_(static_cast<std::size_t>(columns_ * rows_), 0)
    {
    }

    // The points are taken by value, so clipping changes only these copies. A line with both ends
    // inside skips the clipping.
    void markLine(PixelPoint from, PixelPoint to)
    {
        if (!(isInside(from) && isInside(to)) && !clip(from, to)) {
            return;
        }
        // Points half a cell apart along the line take every cell it crosses.
        const double longest = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
        // From (0, 0) to (10, 4) the longest side is 10, which gives 10 steps of 1 pixel across
        // and 0.4 down. A line of no length gives 0 steps: the loop is skipped, nothing is divided
        // by zero, and its ends are still marked.
        const auto steps = static_cast<std::ptrdiff_t>(std::ceil(longest / (kCell / 2)));
        mark(from);
        for (std::ptrdiff_t i = 1; i < steps; ++i) {
            const double t = static_cast<double>(i) / static_cast<double>(steps);
            mark({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        mark(to);
    }

    void markBlock(double left, double top, double width, double height)
    {
        // Both ends of a span are included: a block from pixel 3 to pixel 7 takes cells 1 to 3.
        const auto [firstColumn, lastColumn] = cellSpan(left, left + width, columns_);
        const auto [firstRow, lastRow] = cellSpan(top, top + height, rows_);
        for (std::ptrdiff_t row = firstRow; row <= lastRow; ++row) {
            for (std::ptrdiff_t column = firstColumn; column <= lastColumn; ++column) {
                taken_[index(column, row)] = 1;
            }
        }
    }

    // Call once everything is marked, before asking about blocks.
    void sum()
    {
        // Entry (c, r) counts the taken cells in the first c columns and r rows. The extra row and
        // column stay zero, so blocks touching the top or left edge need no special case.
        sums_.assign(static_cast<std::size_t>((columns_ + 1) * (rows_ + 1)), 0);
        for (std::ptrdiff_t row = 0; row < rows_; ++row) {
            for (std::ptrdiff_t column = 0; column < columns_; ++column) {
                // The sums to the left and above both contain the cells diagonally behind, so that
                // part is subtracted once.
                sums_[sumIndex(column + 1, row + 1)] =
                    taken_[index(column, row)] + sums_[sumIndex(column, row + 1)] +
                    sums_[sumIndex(column + 1, row)] - sums_[sumIndex(column, row)];
            }
        }
    }

    [[nodiscard]] bool isEmpty(double left, double top, double width, double height) const
    {
        const auto [firstColumn, lastColumn] = cellSpan(left, left + width, columns_);
        const auto [firstRow, lastRow] = cellSpan(top, top + height, rows_);
        // Takes the count up to the block's far corner, removes what lies left of it and above it,
        // and adds back the corner removed twice. Columns 1 to 3 and rows 2 to 4 read the entries
        // (4, 5), (1, 5), (4, 2) and (1, 2). The cost is the same for a block of any size.
        const int taken = sums_[sumIndex(lastColumn + 1, lastRow + 1)] -
                          sums_[sumIndex(firstColumn, lastRow + 1)] -
                          sums_[sumIndex(lastColumn + 1, firstRow)] +
                          sums_[sumIndex(firstColumn, firstRow)];
        return taken == 0;
    }

private:
    struct Span {
        std::ptrdiff_t first;
        std::ptrdiff_t last;
    };

    // The cell of a pixel, kept inside the grid.
    static std::ptrdiff_t cellOf(double pixel, std::ptrdiff_t count)
    {
        return std::clamp<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(std::floor(pixel / kCell)), 0,
                                          count - 1);
    }
    static Span cellSpan(double from, double to, std::ptrdiff_t count)
    {
        return {cellOf(from, count), cellOf(to, count)};
    }

    // Cuts the line to the box; false when no part of it lies inside.
    [[nodiscard]] bool clip(PixelPoint& from, PixelPoint& to) const
    {
        // `enter` and `leave` bound the visible part as fractions of the line. In a box 100 wide,
        // a line from x = -50 to x = 50 has `dx` 100; the left edge raises `enter` to 0.5 and
        // `leave` stays 1, so the cut line runs from x = 0 to x = 50.
        double enter = 0;
        double leave = 1;
        const double dx = to.x - from.x;
        const double dy = to.y - from.y;
        const auto within = [&](double toward, double room) {
            // A line parallel to this edge never crosses it, so it is either wholly on the inner
            // side or rejected; this also avoids dividing by zero.
            if (toward == 0) {
                return room >= 0;
            }
            const double t = room / toward;
            if (toward < 0) {
                enter = std::max(enter, t);
            } else {
                leave = std::min(leave, t);
            }
            return enter <= leave;
        };
        if (!(within(-dx, from.x) && within(dx, width_ - from.x) && within(-dy, from.y) &&
              within(dy, height_ - from.y))) {
            return false;
        }
        // Kept because `from` is overwritten before `to` is worked out from the same origin.
        const PixelPoint start = from;
        from = {start.x + dx * enter, start.y + dy * enter};
        to = {start.x + dx * leave, start.y + dy * leave};
        return true;
    }

    [[nodiscard]] bool isInside(PixelPoint point) const
    {
        return point.x >= 0 && point.x <= width_ && point.y >= 0 && point.y <= height_;
    }

    // A point inside the box, in the cell it falls in.
    void mark(PixelPoint point)
    {
        // A point exactly on the right or bottom edge counts as inside but would fall one cell too
        // far, so it goes into the last one.
        const auto column = std::min(static_cast<std::ptrdiff_t>(point.x / kCell), columns_ - 1);
        const auto row = std::min(static_cast<std::ptrdiff_t>(point.y / kCell), rows_ - 1);
        taken_[index(std::max<std::ptrdiff_t>(column, 0), std::max<std::ptrdiff_t>(row, 0))] = 1;
    }

    [[nodiscard]] std::size_t index(std::ptrdiff_t column, std::ptrdiff_t row) const
    {
        return static_cast<std::size_t>(row * columns_ + column);
    }
    // Rows here are one entry longer than those of `taken_`, so the two indexes are not
    // interchangeable.
    [[nodiscard]] std::size_t sumIndex(std::ptrdiff_t column, std::ptrdiff_t row) const
    {
        return static_cast<std::size_t>(row * (columns_ + 1) + column);
    }

    std::ptrdiff_t columns_;
    std::ptrdiff_t rows_;
    double width_;
    double height_;
    std::vector<int> taken_;
    std::vector<int> sums_;
};

}  // namespace

// Without a user scale the units are twips from the top-left corner. A negative `ScaleHeight`
// gives a negative factor, which turns an upward axis into downward pixels. `width_` and `height_`
// must be declared before the factors, since members are initialized in declaration order.
BoxPixels::BoxPixels(const PictureBox& box)
    : width_(box.Width / kTwipsPerPixel),
      height_(box.Height / kTwipsPerPixel),
      left_(box.hasUserScale() ? box.ScaleLeft : 0),
      top_(box.hasUserScale() ? box.ScaleTop : 0),
      pixelsPerUnitX_(width_ / (box.hasUserScale() ? box.ScaleWidth : box.Width)),
      pixelsPerUnitY_(height_ / (box.hasUserScale() ? box.ScaleHeight : box.Height))
{
}

PixelPoint BoxPixels::toPixels(double x, double y) const
{
    return {(x - left_) * pixelsPerUnitX_, (y - top_) * pixelsPerUnitY_};
}

double BoxPixels::toUnitsX(double pixelX) const
{
    return left_ + pixelX / pixelsPerUnitX_;
}

double BoxPixels::toUnitsY(double pixelY) const
{
    return top_ + pixelY / pixelsPerUnitY_;
}

std::optional<PixelPoint> findFreePlace(const PictureBox& box, const TextMetrics& metrics,
                                        double width, double height, double clearance)
{
    const BoxPixels pixels(box);
    // Written as a negated "greater than" so that NaN sizes are turned away along with zero and
    // negative ones.
    if (!(width > 0 && height > 0 && pixels.width() > 0 && pixels.height() > 0)) {
        return std::nullopt;
    }
    Occupancy occupancy(pixels.width(), pixels.height());
    for (const DrawnLine& line : box.drawing().lines()) {
        occupancy.markLine(pixels.toPixels(line.x1, line.y1), pixels.toPixels(line.x2, line.y2));
    }
    for (const PrintedText& print : box.drawing().texts()) {
        const PixelPoint corner = pixels.toPixels(print.x, print.y);
        const TextExtent extent = metrics.Measure(print.text, print.font);
        occupancy.markBlock(corner.x, corner.y, extent.width, extent.height);
    }
    occupancy.sum();

    // When the block and its clearance do not fit, a limit falls below `clearance`, the loops find
    // nothing to try and the result is empty.
    const double lowestTop = pixels.height() - clearance - height;
    const double rightmostLeft = pixels.width() - clearance - width;
    // Scans rows downward and each row from right to left, so the first hit is the highest place
    // tried and, at that height, the rightmost.
    for (double top = clearance; top <= lowestTop; top += kCell) {
        for (double left = rightmostLeft; left >= clearance; left -= kCell) {
            if (occupancy.isEmpty(left - clearance, top - clearance, width + 2 * clearance,
                                  height + 2 * clearance)) {
                // The corner is that of the block itself, without its clearance, and in pixels
                // rather than the box's units.
                return PixelPoint{left, top};
            }
        }
    }
    return std::nullopt;
}

}  // namespace pimo
