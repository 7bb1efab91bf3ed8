// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "crowded_plots.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <variant>

#include "range/constants.h"
#include "results/graph_steps.h"

namespace pimo::testing {

namespace {

// Finds the shots whose axis numbers stand closest together, and reads back the numbers a drawn
// plot carries. For every angle, speed and field, crowdedPlots takes the length from fieldFree and
// plotted, has bandOf place it in the table bandsOf returned, and keeps the longest shot of each
// band. PlotLength chooses the table and the formula there, and the axis in axisNumbers.
std::span<const StepBand> bandsOf(PlotLength length)
{
    return length == PlotLength::Width ? std::span<const StepBand>(kWidthSteps)
                                       : std::span<const StepBand>(kHeightSteps);
}

// A length equal to a band's `below` belongs to the next band. The last band's own bound is not
// tested, so it takes every length beyond the one before it.
std::size_t bandOf(std::span<const StepBand> bands, float length)
{
    std::size_t band = 0;
    while (band + 1 < bands.size() && !(length < bands[band].below)) {
        ++band;
    }
    return band;
}

// The plotted length of one shot alone, worked out as the graphs do in
// single precision: the part of the range or height that does not depend on
// the field, then the field.
double fieldFree(PlotLength length, double vo, double alpha)
{
    return length == PlotLength::Width ? vo * vo * std::sin(2 * alpha)
                                       : std::pow(std::sin(alpha) * vo, 2);
}

// With a speed of 100, 45 degrees and g = 10, the width is 10000 / 10 = 1000 plus a tenth, 1100;
// the height is 5000 / 20 = 250 plus a twentieth, 262.5.
float plotted(PlotLength length, double fieldFreePart, float g)
{
    const double field = g;
    if (length == PlotLength::Width) {
        const double range = fieldFreePart / field;
        return static_cast<float>(range + range / 10);
    }
    const double height = fieldFreePart / (2 * field);
    return static_cast<float>(height + height / 20);
}

}  // namespace

std::vector<FieldShot> crowdedPlots(PlotLength length)
{
    const std::span<const StepBand> bands = bandsOf(length);
    std::vector<std::optional<FieldShot>> longest(bands.size());
    std::vector<float> longestLength(bands.size(), 0);
    for (int degrees = 5; degrees <= 85; degrees += 5) {
        for (int vo = 30; vo <= 200; ++vo) {
            // Worked out once per angle and speed, since the 2401 fields below share it; the whole
            // search makes some seven million plots.
            const double part = fieldFree(length, vo, degrees * kPi / 180);
            // Counting whole hundredths keeps rounding errors from adding up from one field to the
            // next.
            for (int hundredths = 100; hundredths <= 2500; ++hundredths) {
                const auto g = static_cast<float>(hundredths / 100.0);
                const float plot = plotted(length, part, g);
                const std::size_t band = bandOf(bands, plot);
                // Strictly longer, so among equal plots the first one found stays.
                if (plot > longestLength[band]) {
                    longestLength[band] = plot;
                    longest[band] =
                        FieldShot{g, {static_cast<double>(vo), static_cast<double>(degrees)}};
                }
            }
        }
    }
    std::vector<FieldShot> shots;
    for (const std::optional<FieldShot>& shot : longest) {
        if (shot) {
            shots.push_back(*shot);
        }
    }
    return shots;
}

std::vector<PrintedText> axisNumbers(const PictureBox& graph, PlotLength length)
{
    const double w = graph.ScaleWidth;
    const double h = -graph.ScaleHeight;
    // The x numbers hang from one height, the z numbers from one distance to the left edge.
    const auto xNumberTop = static_cast<float>(h / 80 + h / 35);
    const auto zNumberLeft = static_cast<float>(w / 150 - w / 235);
    std::vector<PrintedText> numbers;
    for (const PrintedText& text : graph.drawing().texts()) {
        // Positions are compared for exact equality, so the sums above must round to the very
        // floats the graph printed at.
        if (text.text.starts_with(' ') &&
            (length == PlotLength::Width ? text.y == xNumberTop : text.x == zNumberLeft)) {
            numbers.push_back(text);
        }
    }
    return numbers;
}

}  // namespace pimo::testing
