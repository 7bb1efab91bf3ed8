// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/help_figures.h"

#include <cmath>
#include <cstddef>

#include "range/constants.h"
#include "range/field_titles.h"
#include "range/muzzle_table.h"
#include "range/target.h"
#include "range/trajectory.h"
#include "ui/number_text.h"

namespace pimo {

namespace {

constexpr std::string_view kFrenchSeparator = ",";
constexpr std::size_t kAimedPosition = 9;  // 45°, the angle of the longest range

struct Offset {
    double distance;
    double below;
};

// The bullseye's centre from the muzzle at `position`, before any rounding.
Offset bullseyeFrom(std::size_t position)
{
    const double x = kTargetLeft + kBullseyeRight;
    const double z = kTargetTop - kBullseyeDown;
    return {x - kMuzzleTableX.at(position), kMuzzleTableZ.at(position) - z};
}

double radians(std::size_t position)
{
    return radiansOf(static_cast<double>(position) * kDegreesPerPosition);
}

std::string french(double value, int decimals)
{
    return fixedNumberText(value, decimals, kFrenchSeparator);
}

}  // namespace

std::array<TargetSighting, 19> targetSightings()
{
    std::array<TargetSighting, 19> sightings{};
    for (std::size_t position = 0; position < sightings.size(); ++position) {
        const Offset offset = bullseyeFrom(position);
        sightings[position] = {
            static_cast<int>(std::lround(static_cast<double>(position) * kDegreesPerPosition)),
            std::lround(offset.distance), std::lround(offset.below)};
    }
    return sightings;
}

std::vector<HelpFigure> helpFigures()
{
    const double g = kEarthField;

    // At the bullseye (D, -h) of the help's table, for the aimed angle.
    const Offset aimed = bullseyeFrom(kAimedPosition);
    const double speed = speedThrough(radians(kAimedPosition), g, aimed.distance, -aimed.below);

    // Level, the first shot falls from the muzzle to the bottom of the scene.
    const Launch first{kStartSpeed, radians(0), g, {kMuzzleTableX[0], kMuzzleTableZ[0]}};
    const double height = first.muzzle.z;
    const double fall = timeAtHeight(first, -height);

    return {
        {"{{g}}", french(g, 2)},
        {"{{visee_angle}}", french(static_cast<double>(kAimedPosition) * kDegreesPerPosition, 0)},
        {"{{visee_distance}}", french(aimed.distance, 0)},
        {"{{visee_hauteur}}", french(aimed.below, 0)},
        {"{{visee_vitesse}}", french(speed, 1)},
        {"{{visee_vitesse_entiere}}", french(std::round(speed), 0)},
        {"{{depart_vitesse}}", french(first.speed, 0)},
        {"{{depart_hauteur}}", french(height, 0)},
        {"{{depart_portee}}", french(horizontalRange(first), 0)},
        {"{{depart_duree}}", french(fall, 2)},
        {"{{depart_distance}}", french(first.speed * fall, 0)},
        // The red arrow is the speed's length in metres: the landing in arrows is the fall's time.
        {"{{depart_fleches}}", french(fall, 1)},
    };
}

}  // namespace pimo
