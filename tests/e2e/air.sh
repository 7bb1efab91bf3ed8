#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The same shot without and with air on the real program, at 1024 x 768 and
# 3840 x 2160: with "Trace" pressed and the cannon at 45°, a shot without air
# leaves black dots; the gravity dialog's "Frottements de l'air" and "OK" put
# the ball in air at sea level; the same shot then leaves blue dots that fall
# short, beside the blue dashed parabola it would have flown without air,
# which "Condini" hides with the legend; "Graphes" plots both. Then, the
# traces erased and "Trace" released, R slows the same shot in air, P stops
# the ball at the apex of the blue trail (with the "Pause" mark), nothing moves
# while paused, "." moves the ball one tick on, P lets it go on, R gives it
# back its pace to its end.
# Usage: air.sh PROGRAM LAYOUT_PROBE SCREENSHOT_DIR
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
scenario_arguments "$@"
black="#000000"
blue="#000080"

# air_on: the gravity dialog, its air box checked, "OK".
air_on() {
    local under="$e2e_shots/under-gravity.png"
    screenshot "$under" dialog pesanteur
    click_on panel pesanteur
    wait_for_change 5 "$under" "$prefix-gravity-dialog.png" dialog pesanteur || return 1
    screenshot "$prefix-air-unchecked.png" dialog pesanteur
    click_on aircheck pesanteur
    wait_for_change 5 "$prefix-air-unchecked.png" "$prefix-air-dialog.png" dialog pesanteur ||
        return 1
    click_on ok pesanteur
    wait_for_same 5 "$under" "$e2e_shots/gravity-closed.png" dialog pesanteur
}

on_screen() {
    click_on button Trace
    screenshot "$prefix-bar-before.png" statusbar
    drag_cannon 0 9
    wait_for_change 5 "$prefix-bar-before.png" "$prefix-bar-45.png" statusbar ||
        fail "the cannon did not turn to 45°"
    rest_pointer
    traced_shot ideal 60 || fail "no legend after the shot without air"
    air_on || fail "the gravity dialog did not put the ball in air"
    screenshot "$prefix-bar-air.png" statusbar
    above "$(difference "$prefix-bar-45.png" "$prefix-bar-air.png")" 0.0005 ||
        fail "the g panel did not say there is air"

    traced_shot air 60 || fail "no new legend line after the shot in air"
    screenshot "$prefix-both.png"
    local ideal air
    ideal=$(colour_extent "$prefix-ideal-scene.png" "$black") || fail "no black dots of the shot without air"
    air=$(colour_extent "$prefix-air-scene.png" "$blue") || fail "no blue dots or dashes of the shot in air"
    read -r _ _ ideal_right _ <<<"$ideal"
    read -r _ _ air_right _ <<<"$air"
    # The dashes end under the last dots of the shot without air: within a dot's width of them.
    local dot=$((7 * $(layout_rect fond | awk '{ print $3 }') / 750))
    [ $((air_right - ideal_right)) -gt $((-dot)) ] ||
        fail "the dashed parabola does not reach as far as the shot without air ($air_right, $ideal_right)"

    click_on openedbutton Condini
    wait_for_change 5 "$prefix-air-scene.png" "$prefix-air-alone.png" fond ||
        fail "Condini did not hide the dashed parabola"
    air=$(colour_extent "$prefix-air-alone.png" "$blue") || fail "no blue dots of the shot in air"
    read -r _ _ air_right _ <<<"$air"
    [ "$air_right" -lt "$ideal_right" ] ||
        fail "the shot in air went no shorter ($air_right, $ideal_right)"
    click_on button Condini
    wait_for_same 5 "$prefix-air-scene.png" "$prefix-air-again.png" fond ||
        fail "Condini did not bring the dashed parabola back"

    click_on openedbutton Graphes
    wait_for_change 5 "$prefix-both.png" "$prefix-graphs.png" || fail "Graphes showed nothing"
    wait_for_idle 5 "$PIMO_PID" && screenshot "$prefix-graphs.png"
    [ "$(colour_pixels "$prefix-graphs.png" "$blue")" -gt 100 ] || fail "no blue curve in the graphs"
    click_on openedbutton Graphes
    wait_for_same 5 "$prefix-both.png" "$prefix-graphs-closed.png" ||
        fail "Graphes again did not bring the scene back"
    pause_at_apex "$(apex_box "$prefix-air-alone.png")" || fail "no pause at the apex"
}

# apex_box FILE: "X Y W H" on the screen of the highest row of blue dots of
# the scene in FILE, a dot high: the dots at the top of the trail.
apex_box() {
    local fx fy top
    read -r fx fy _ _ <<<"$(layout_rect fond)"
    read -r _ top _ _ <<<"$(colour_extent "$1" "$blue")"
    local dot=$((6 * $(layout_rect fond | awk '{ print $3 }') / 750))
    convert "$1" -crop "x${dot}+0+${top}" +repage "$e2e_shots/apex-row.png"
    local left right
    read -r left _ right _ <<<"$(colour_extent "$e2e_shots/apex-row.png" "$blue")"
    echo "$((fx + left)) $((fy + top)) $((right - left)) $dot"
}

# ball_in BOX: the moving black ball covers much of a dot in the box on the screen.
ball_in() {
    local x y w h
    read -r x y w h <<<"$1"
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$e2e_shots/apex-now.png"
    [ "$(colour_pixels "$e2e_shots/apex-now.png" "$black" 30%)" -gt $((h * h / 3)) ]
}

# still_for SECONDS REF OUT KIND: the rectangle shows what REF shows all that time.
still_for() {
    ! wait_for_change "$1" "$2" "$3" "$4"
}

pause_at_apex() {
    click_on button Effacer
    click_on button Trace
    wait_for_idle 5 "$PIMO_PID"
    screenshot "$prefix-erased.png" fond
    xdotool key r
    wait_for_change 5 "$prefix-erased.png" "$prefix-clean.png" fond ||
        fail "no \"Ralenti\" mark on the scene"
    click_on button Feu
    wait_until 60 ball_in "$1" || { fail "the ball never reached the apex"; return 1; }
    xdotool key p
    wait_for_change 5 "$prefix-clean.png" "$prefix-paused-scene.png" fond || return 1
    wait_for_idle 5 "$PIMO_PID"
    screenshot "$prefix-paused.png"
    screenshot "$prefix-paused-scene.png" fond
    still_for 3 "$prefix-paused-scene.png" "$prefix-paused-later.png" fond ||
        fail "the ball moved while paused"
    ball_in "$1" || fail "the pause did not hold the ball at the apex"
    xdotool key period
    wait_for_change 5 "$prefix-paused-scene.png" "$prefix-stepped.png" fond ||
        fail "a step did not move the ball"
    still_for 2 "$prefix-stepped.png" "$prefix-stepped-later.png" fond ||
        fail "the ball went on after one step"
    xdotool key p
    wait_for_change 5 "$prefix-stepped.png" "$prefix-going.png" fond || fail "P did not resume"
    xdotool key r
    wait_for_same 60 "$prefix-erased.png" "$prefix-landed.png" fond ||
        fail "the flight never ended at its own pace, or a mark stayed"
    e2e_quitter=button
}

run_on_screens air on_screen 1024x768 3840x2160
