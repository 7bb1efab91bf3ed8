// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "range/ideal_path.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "range/constants.h"

namespace pimo {

namespace {

// Short enough that the arc between two samples is its chord to well under a
// pixel, even at the highest speed.
constexpr double kSampleStep = 2;  // ms
// Longer than any flight the dialogs allow.
constexpr double kLongestFlight = 600'000;  // ms

double distance(const ScenePoint& a, const ScenePoint& b)
{
    return std::hypot(b.x - a.x, b.z - a.z);
}

// The launch of a recorded shot from the muzzle of its cannon position, without air.
Launch idealLaunchOf(const Canon& canon, const RecordedShot& shot)
{
    const auto position =
        static_cast<std::size_t>(std::lround(degreesOf(shot.alpha) / kDegreesPerPosition));
    return {.speed = shot.Vo,
            .angle = shot.alpha,
            .g = shot.g,
            .muzzle = {canon.MuzzleX.at(position), canon.MuzzleZ.at(position)}};
}

bool flewInAir(const RecordedShot& shot)
{
    return !shot.motion.equations();
}

}  // namespace

std::vector<Dash> idealDashes(const Launch& launch, double width)
{
    std::vector<Dash> dashes;
    ScenePoint previous = launch.muzzle;
    ScenePoint start = previous;
    double along = 0;  // since the start of the current dash or gap
    bool inDash = true;
    for (double t = kSampleStep; t <= kLongestFlight; t += kSampleStep) {
        const ScenePoint now = positionAt(launch, t);
        along += distance(previous, now);
        previous = now;
        const bool leaves = now.z < 0 || now.x > width;
        if (inDash && (along >= kIdealDash || leaves)) {
            dashes.push_back({start, now});
        }
        if (leaves) {
            break;
        }
        if (along >= (inDash ? kIdealDash : kIdealGap)) {
            inDash = !inDash;
            along = 0;
            start = now;
        }
    }
    return dashes;
}

void drawIdealPaths(Canon& canon)
{
    PictureBox& fond = canon.Fond;
    const bool drawn =
        canon.idealsShown && std::any_of(canon.shots.begin(), canon.shots.end(), flewInAir);
    if (!drawn && fond.drawing().empty()) {
        return;
    }
    fond.Cls();
    if (!drawn) {
        return;
    }
    for (const RecordedShot& shot : canon.shots) {
        if (!flewInAir(shot)) {
            continue;
        }
        const Color color = paletteColor(shot.color);
        for (const Dash& dash : idealDashes(idealLaunchOf(canon, shot), kSceneWidth)) {
            fond.DrawLine(static_cast<float>(dash.from.x), static_cast<float>(dash.from.z),
                          static_cast<float>(dash.to.x), static_cast<float>(dash.to.z), color);
        }
    }
}

void showIdealPaths(Canon& canon, bool shown)
{
    if (canon.idealsShown != shown) {
        canon.idealsShown = shown;
        drawIdealPaths(canon);
    }
}

}  // namespace pimo
