#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The ruler on the real program, at 1024 x 768 and on a 3840 x 2160
# projector: M shows it, a drag from beside the muzzle to beside the target's
# centre lays it between them, drawn in its yellow from the one to the other
# with its reading beside the target; Échap puts it away and the scene is
# what it was.
# Usage: ruler.sh PROGRAM LAYOUT_PROBE SCREENSHOT_DIR
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
scenario_arguments "$@"

readonly ruler_yellow="#ffd600"

on_screen() {
    local width="$1" height="$2"
    rest_pointer
    screenshot "$prefix-before.png" fond
    xdotool key m
    # Two units off the muzzle and off the bullseye (708, 12.2): the ends catch them.
    local mx mz x y to_x to_y
    read -r mx mz <<<"${e2e_layout[muzzle 0]}"
    read -r x y <<<"$(scene_point "$(awk -v m="$mx" 'BEGIN { print m + 2 }')" "$mz")"
    read -r to_x to_y <<<"$(scene_point 706 14)"
    drag "$x" "$y" "$to_x" "$to_y"
    rest_pointer
    wait_for_change 5 "$prefix-before.png" "$prefix-ruler.png" fond ||
        fail "no ruler after the drag"
    wait_for_idle 5 "$PIMO_PID" || fail "the program stayed busy laying the ruler"
    screenshot "$prefix-ruler.png" fond

    # The yellow runs from the muzzle to the target's centre, give or take its ends' rings.
    local left top right bottom start end reach
    read -r start _ <<<"$(scene_point "$mx" "$mz")"
    read -r end _ <<<"$(scene_point 708 12.2)"
    read -r left top right bottom <<<"$(colour_extent "$prefix-ruler.png" "$ruler_yellow")" ||
        fail "no yellow on the scene"
    read -r ox _ <<<"${e2e_layout[fond]}"
    reach=$((width / 80))
    [ $((left + ox - start)) -le "$reach" ] && [ $((start - left - ox)) -le "$reach" ] ||
        fail "the ruler does not start at the muzzle ($left + $ox against $start)"
    [ $((right + ox - end)) -le "$reach" ] && [ $((end - right - ox)) -le "$reach" ] ||
        fail "the ruler does not end at the target's centre ($right + $ox against $end)"
    # The reading's dark box stands beside the target.
    [ "$(changed_pixels "$prefix-before.png" "$prefix-ruler.png")" -gt $((width * height / 200)) ] ||
        fail "no reading beside the ruler"

    xdotool key Escape
    wait_for_same 5 "$prefix-before.png" "$prefix-put-away.png" fond ||
        fail "Échap left the ruler on the scene"
}

run_on_screens ruler on_screen 1024x768 3840x2160
