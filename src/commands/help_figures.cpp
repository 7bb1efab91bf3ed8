// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/help_figures.h"

#include <cmath>
#include <cstddef>

#include "range/constants.h"
#include "range/field_titles.h"
#include "range/muzzle_table.h"
#include "range/target.h"
#include "ui/number_text.h"

namespace pimo {

namespace {

constexpr std::string_view kFrenchSeparator = ",";
constexpr double kDegreesPerPosition = 5;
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
    return static_cast<double>(position) * kDegreesPerPosition * kPi / 180;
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

    // z(x) = -g x^2 / (2 Vo^2 cos^2 a) + x tan a, solved for Vo at the bullseye (D, -h).
    const Offset aimed = bullseyeFrom(kAimedPosition);
    const double angle = radians(kAimedPosition);
    const double speed = aimed.distance / std::cos(angle) *
                         std::sqrt(g / (2 * (aimed.distance * std::tan(angle) + aimed.below)));

    // Level, the first shot falls from the muzzle's height to the bottom of the scene.
    const double height = kMuzzleTableZ[0];
    const double fall = std::sqrt(2 * height / g);

    return {
        {"{{g}}", french(g, 2)},
        {"{{visee_angle}}", french(static_cast<double>(kAimedPosition) * kDegreesPerPosition, 0)},
        {"{{visee_distance}}", french(aimed.distance, 0)},
        {"{{visee_hauteur}}", french(aimed.below, 0)},
        {"{{visee_vitesse}}", french(speed, 1)},
        {"{{visee_vitesse_entiere}}", french(std::round(speed), 0)},
        {"{{depart_vitesse}}", french(kStartSpeed, 0)},
        {"{{depart_hauteur}}", french(height, 0)},
        {"{{depart_portee}}", french(kStartSpeed * kStartSpeed * std::sin(2 * radians(0)) / g, 0)},
        {"{{depart_duree}}", french(fall, 2)},
        {"{{depart_distance}}", french(kStartSpeed * fall, 0)},
        // The red arrow is the speed's length in metres: the landing in arrows is the fall's time.
        {"{{depart_fleches}}", french(fall, 1)},
    };
}

}  // namespace pimo
