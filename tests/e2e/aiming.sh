#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Aiming with the mouse on the real program, at 800 x 600 and 1024 x 768: at
# 0°, "Axes" must show the red vector whole along the black x axis; the
# cannon dragged by its mouth to 45° must show the same angle panel and cannon
# as 45° set in the angle dialog (nine clicks on its right arrow), and 0° again
# when dragged back; with the axes shown, the vector's tip dragged to 80 m/s
# must change the speed panel, and the shot then fired must climb higher than
# a 0° shot (29 m) or a 50 m/s shot at 45° (109 m) ever does.
# Usage: aiming.sh PROGRAM LAYOUT_PROBE SCREENSHOT_DIR
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
scenario_arguments "$@"

# The highest pixel where the scene differs from REF, as a height in scene units.
highest_change() {
    local x y w h origin_y unit_z
    read -r x y w h <<<"$(changed_box "$1" "$2")"
    [ -n "$y" ] || return 1
    read -r _ origin_y _ unit_z <<<"${e2e_layout[scene]}"
    local fond_y
    read -r _ fond_y _ _ <<<"$(layout_rect fond)"
    awk -v y=$((fond_y + y)) -v o="$origin_y" -v u="$unit_z" 'BEGIN { printf "%d\n", (o - y) / u }'
}

ball_above() {
    screenshot "$prefix-flight.png" fond
    local height
    height=$(highest_change "$prefix-vector.png" "$prefix-flight.png") || return 1
    [ "$height" -gt "$1" ]
}

# not_red_on_shaft SCREENSHOT: how many points along the shaft of the level
# vector at 50 m/s, from the muzzle to the foot of its head, are not red.
not_red_on_shaft() {
    local mx mz x px py r g b missing=0
    read -r mx mz <<<"${e2e_layout[muzzle 0]}"
    for ((x = mx + 2; x <= mx + 45; x += 3)); do
        read -r px py <<<"$(scene_point "$x" "$mz")"
        read -r r g b <<<"$(pixel_in "$1" "$px" "$py")"
        [ "$r" -gt 180 ] && [ "$g" -lt 90 ] && [ "$b" -lt 90 ] || missing=$((missing + 1))
    done
    echo "$missing"
}

on_screen() {
    screenshot "$prefix-start-scene.png" fond
    screenshot "$prefix-start-bar.png" statusbar

    # Level, the vector lies along the x axis, and is drawn over it.
    click_on button Axes
    wait_for_change 5 "$prefix-start-scene.png" "$prefix-axes-0-scene.png" fond || fail "Axes showed nothing at 0°"
    screenshot "$prefix-axes-0.png"
    local missing
    missing=$(not_red_on_shaft "$prefix-axes-0.png")
    [ "$missing" -eq 0 ] || fail "$missing points of the red shaft at 0° do not show red"
    click_on button Axes
    wait_for_same 5 "$prefix-start-scene.png" "$prefix-axes-0-gone.png" fond || fail "Axes did not hide the overlay"

    # 45° through the angle dialog, as the reference for the drag.
    set_with_dialog angini right 9 || fail "the angle dialog did not open, step and close"
    wait_for_change 5 "$prefix-start-bar.png" "$prefix-45-bar.png" statusbar || fail "OK changed no panel"
    wait_for_change 5 "$prefix-start-scene.png" "$prefix-45-scene.png" fond || fail "OK turned no cannon"

    drag_cannon 9 0
    wait_for_same 5 "$prefix-start-bar.png" "$prefix-0-bar.png" statusbar ||
        fail "dragged to 0°, the panels differ from the start's"
    drag_cannon 0 9
    wait_for_same 5 "$prefix-45-bar.png" "$prefix-drag-bar.png" statusbar ||
        fail "dragged to 45°, the panels differ from 45° set in the dialog"
    wait_for_same 5 "$prefix-45-scene.png" "$prefix-drag-scene.png" fond ||
        fail "dragged to 45°, the cannon differs from 45° set in the dialog"
    screenshot "$prefix-drag.png"

    click_on button Axes
    wait_for_change 5 "$prefix-drag-scene.png" "$prefix-axes.png" fond || fail "Axes showed nothing"
    local x y to_x to_y
    read -r x y <<<"$(tip_point 9 50)"
    read -r to_x to_y <<<"$(tip_point 9 80)"
    drag "$x" "$y" "$to_x" "$to_y"
    wait_for_change 5 "$prefix-drag-bar.png" "$prefix-80-bar.png" statusbar || fail "the vector drag changed no panel"
    wait_for_change 5 "$prefix-axes.png" "$prefix-vector.png" fond || fail "the vector did not grow"
    screenshot "$prefix-vector-screen.png"

    click_on button Feu
    if wait_until 8 ball_above 140; then
        screenshot "$prefix-high.png"
    else
        fail "the ball never rose above 140 m"
    fi
}

run_on_screens aim on_screen
