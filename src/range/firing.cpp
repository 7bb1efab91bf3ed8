// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "range/firing.h"

#include "range/constants.h"
#include "range/flight_clock.h"
#include "range/ideal_path.h"
#include "range/keys.h"
#include "range/launches.h"
#include "range/trace_mode.h"
#include "range/trajectory.h"

namespace pimo {

namespace {

// Runs a shot from the firing button to the restored toolbar. fire sets the buttons and starts
// TimeB, whose ticks each place a ball, stamp it, then test it for a hit and for leaving the
// scene. A hit starts Timexplo, which plays the explosion on its own timer; leaving the scene
// stops TimeB and calls EndShot. FlightTime is the flight's shared clock and moves on only after
// the ball is drawn and stamped.
constexpr std::int16_t kHitFrame = 2;
constexpr std::int16_t kLastExplosionFrame = 6;

// The bounds are strict and in scene units: Left 700 with Top 21 hits, Left 690 does not. Top has
// no lower limit, so a ball at Left 700 and Top -3 both hits and leaves the scene.
bool hitsTarget(const Shape& ball)
{
    return ball.Left > 690 && ball.Left < 720 && ball.Top < 22;
}

bool hasLeftScene(const Shape& ball)
{
    return outsideScene(ball.Left, ball.Top);
}

// Keeps what the dot was drawn with: `state` is its motion from `launch`'s muzzle.
void stampDot(Canon& canon, std::int16_t member, const Launch& launch, MotionState state)
{
    const auto index = static_cast<std::size_t>(member);
    if (canon.dotStamps.size() <= index) {
        canon.dotStamps.resize(index + 1);
    }
    const std::int16_t shot = canon.TraceMode ? canon.ShotCount : std::int16_t{0};
    state.position = {state.position.x - launch.muzzle.x, state.position.z - launch.muzzle.z};
    canon.dotStamps[index] = {
        .shot = shot, .flightTime = canon.FlightTime, .settings = canon.launch, .motion = state};
    // Member 0 is the one ball reused by untraced shots, so it enters neither the record nor the
    // grid. A traced dot needs its shot already at the back of `shots`, and its Left and Top
    // already set, because dotCentre reads them.
    if (member > 0) {
        RecordedShot& record = canon.shots.back();
        if (!sameConditions(lastSettings(record), canon.launch)) {
            record.changes.push_back({.t = canon.FlightTime / 1000.0, .settings = canon.launch});
        }
        record.lastDot = member;
        canon.dotGrid.add(member, dotCentre(canon.boulet[member]));
    }
}

}  // namespace

void fire(Canon& canon)
{
    // A refused shot returns before any button or timer has changed.
    if (canon.TraceMode) {
        if (!admitTracedShot(canon)) {
            return;
        }
        drawIdealPaths(canon);
    }
    Toolbar& toolbar = canon.Toolbar1;
    toolbar.button(keys::kFeu).Value = 1;
    toolbar.button(keys::kFeu).Enabled = false;
    toolbar.button(keys::kTrace).Enabled = false;
    toolbar.button(keys::kEffacer).Enabled = false;
    toolbar.button(keys::kGraphes).Enabled = false;
    toolbar.button(keys::kAnnuler).Enabled = true;  // undo can stop the flight
    canon.FlightTime = 0;
    canon.ShotFirstBall = canon.BallIndex;
    startShotClock(canon);
    canon.TimeB.Enabled = true;
}

FlightTick TimeB_Timer(Canon& canon)
{
    const std::int16_t member = canon.TraceMode ? loadTraceDot(canon) : 0;
    Shape& ball = canon.boulet.edit(member);

    const Launch launch = currentLaunch(canon);
    const MotionState state = canon.flightInProgress.at(launch, canon.FlightTime);
    const ScenePoint corner = ballCornerOf(state.position);
    ball.Left = static_cast<float>(corner.x);
    ball.Top = static_cast<float>(corner.z);
    stampDot(canon, member, launch, state);
    canon.Fond.BringToFront(ball);
    const Color color = paletteColor(canon.TraceMode ? canon.ShotColor : 0);
    ball.BorderColor = color;
    ball.FillColor = color;
    ball.Visible = true;

    // The flight advances by dt, not by the timer's interval: with dt at 50, the fourth tick draws
    // the ball at 150 ms.
    canon.FlightTime += canon.launch.dt;

    // A hit does not stop the flight; both can happen at the same tick.
    if (hitsTarget(ball)) {
        canon.ExplosionFrame = kHitFrame;
        canon.Timexplo.Enabled = true;
    }
    if (!hasLeftScene(ball)) {
        return {};
    }
    canon.TimeB.Enabled = false;
    EndShot(canon);
    return {.shotEnded = true, .traced = canon.TraceMode};
}

// After a hit sets frame 2, four ticks show pictures 3 to 6 and the fifth hides the target and
// stops the timer.
void Timexplo_Timer(Canon& canon)
{
    if (canon.ExplosionFrame == kLastExplosionFrame) {
        canon.Cible.Visible = false;
        canon.Timexplo.Enabled = false;
        return;
    }
    ++canon.ExplosionFrame;
    canon.Cible.Picture = Picture{PictureSet::Mediacanon, canon.ExplosionFrame};
}

void EndShot(Canon& canon)
{
    Toolbar& toolbar = canon.Toolbar1;
    toolbar.button(keys::kFeu).Value = 0;
    toolbar.button(keys::kFeu).Enabled = true;
    toolbar.button(keys::kTrace).Enabled = true;
    if (canon.TraceMode) {
        endTracedShot(canon);
    } else {
        // An untraced shot that has ended cannot be undone.
        toolbar.button(keys::kAnnuler).Enabled = false;
    }
    // Asked in both modes, since an untraced shot can end with earlier traces still on the scene.
    if (canon.HasTraces) {
        toolbar.button(keys::kEffacer).Enabled = true;
    }
    if (canon.ShotCount > 0) {
        toolbar.button(keys::kGraphes).Enabled = true;
    }
}

}  // namespace pimo
