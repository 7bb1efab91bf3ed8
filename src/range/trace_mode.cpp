// SPDX-FileCopyrightText: 2026 The Pimo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "range/trace_mode.h"

#include <limits>
#include <string_view>

#include "range/constants.h"
#include "range/ideal_path.h"
#include "range/keys.h"
#include "range/shot_record.h"

namespace pimo {

namespace {

// Switches trace mode and takes a traced shot from admission to its last dot. Admission runs every
// check before it counts and records the shot, so a refusal shows its message and leaves the
// record as it was. Dots are then loaded under the running `BallIndex`, and the closing step
// brings up the legend and the ideal paths.
constexpr std::int16_t kMostShots = 5;
constexpr std::string_view kTitle = "Pimo";
constexpr std::string_view kRecordFull = " Désolé, vous ne pouvez plus effectuer de tir !";
constexpr std::string_view kAngleOutOfRange = " L'angle de tir doit être compris entre 0° et 90°";
constexpr std::string_view kAlreadyFired = " Ce tir a déjà été effectué !";
constexpr std::string_view kTooManyDots =
    " Il y a trop de points sur la scène : effacez les traces pour tracer un nouveau tir !";

bool refuse(Canon& canon, std::string_view text, MessageIcon icon)
{
    canon.ports.messageBox.Show(text, icon, kTitle);
    canon.messageBoxOpen = true;
    return false;
}

// Dots are numbered in a 16-bit count that only an erase brings back to 0;
// a shot whose longest flight would run past it is not traced at all, so that
// no recorded shot ever loses a dot.
bool hasRoomForDots(const Canon& canon)
{
    // If the longest flight took 400 ticks, a shot would be admitted up to a `BallIndex` of 32767
    // - 400 = 32367.
    return canon.BallIndex <= std::numeric_limits<std::int16_t>::max() - longestTracedFlight(canon);
}

}  // namespace

void traceCommand(Canon& canon)
{
    Button& trace = canon.Toolbar1.button(keys::kTrace);
    if (canon.TraceMode) {
        trace.Value = 0;
        canon.TraceMode = false;
    } else {
        canon.TraceMode = true;
        trace.Value = 1;
    }
}

bool admitTracedShot(Canon& canon)
{
    if (canon.ShotCount == kMostShots) {
        return refuse(canon, kRecordFull, MessageIcon::Error);
    }
    // Both ends are refused, though the angle dialog offers them; the start settings are level, so
    // the angle must be raised first.
    if (canon.launch.alpha == 0 || degreesOf(canon.launch.alpha) == 90) {
        return refuse(canon, kAngleOutOfRange, MessageIcon::Error);
    }
    // Must come before `RecordShot`, or the shot would match its own entry.
    CheckNewShot(canon);
    if (!canon.ShotIsNew) {
        return refuse(canon, kAlreadyFired, MessageIcon::Warning);
    }
    if (!hasRoomForDots(canon)) {
        return refuse(canon, kTooManyDots, MessageIcon::Warning);
    }
    ++canon.ShotCount;
    RecordShot(canon);
    canon.Toolbar1.button(keys::kTrace).Value = 1;
    return true;
}

std::int16_t loadTraceDot(Canon& canon)
{
    // Counting up first gives the first dot the number `RecordShot` stored: with `BallIndex` at
    // 12, `firstDot` is 13.
    ++canon.BallIndex;
    canon.boulet.Load(canon.BallIndex);
    return canon.BallIndex;
}

void endTracedShot(Canon& canon)
{
    Toolbar& toolbar = canon.Toolbar1;
    Button& condini = toolbar.button(keys::kCondini);
    condini.Enabled = true;
    condini.Value = 1;
    toolbar.button(keys::kPlacelegende).Visible = true;
    canon.FLegende.Visible = true;
    showIdealPaths(canon, true);
    canon.HasTraces = true;
}

}  // namespace pimo
