#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Moon against the Earth on the real program, at 800 x 600 and 1024 x 768:
# with "Trace" pressed and the cannon at 15°, a shot in the Earth's field
# leaves black dots; the gravity dialog, opened from the "g" panel, takes
# "Lune" and "OK", which rewrites the panel and the title; the same shot then
# leaves blue dots that climb higher and reach farther; "Graphes" plots both.
# Usage: gravity.sh PROGRAM LAYOUT_PROBE SCREENSHOT_DIR
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
scenario_arguments "$@"
black="#000000"
blue="#000080"

on_screen() {
    click_on button Trace
    screenshot "$prefix-bar-before.png" statusbar
    drag_cannon 0 3
    wait_for_change 5 "$prefix-bar-before.png" "$prefix-bar-15.png" statusbar ||
        fail "the cannon did not turn to 15°"
    rest_pointer
    screenshot "$prefix-aimed.png" fond
    traced_shot earth || fail "no legend after the shot in the Earth's field"

    local under="$e2e_shots/under-gravity.png"
    screenshot "$under" dialog pesanteur
    screenshot "$prefix-before-moon.png"
    click_on panel pesanteur
    wait_for_change 5 "$under" "$prefix-gravity-dialog.png" dialog pesanteur ||
        fail "the g panel opened no dialog"
    click_on preset Lune
    wait_for_idle 5 "$PIMO_PID"
    screenshot "$prefix-gravity-moon.png"
    click_on ok pesanteur
    wait_for_same 5 "$under" "$e2e_shots/gravity-closed.png" dialog pesanteur ||
        fail "OK did not close the gravity dialog"
    rest_pointer
    screenshot "$prefix-moon-set.png"
    above "$(difference "$prefix-before-moon.png" "$prefix-moon-set.png")" 0.001 ||
        fail "neither the panel nor the title changed for the Moon"

    traced_shot moon || fail "no new legend line after the shot on the Moon"
    local earth moon
    earth=$(colour_extent "$prefix-earth-scene.png" "$black") || fail "no black dots of the Earth's shot"
    moon=$(colour_extent "$prefix-moon-scene.png" "$blue") || fail "no blue dots of the Moon's shot"
    read -r _ earth_top earth_right _ <<<"$earth"
    read -r _ moon_top moon_right _ <<<"$moon"
    [ "$moon_top" -lt "$earth_top" ] || fail "the Moon's shot rose no higher ($moon_top, $earth_top)"
    [ "$moon_right" -gt "$earth_right" ] ||
        fail "the Moon's shot went no farther ($moon_right, $earth_right)"

    screenshot "$prefix-two.png"
    click_on button Graphes
    wait_for_change 5 "$prefix-two.png" "$prefix-graphs.png" || fail "Graphes showed nothing"
    wait_for_idle 5 "$PIMO_PID" && screenshot "$prefix-graphs.png"
    click_on button Graphes
    wait_for_same 5 "$prefix-two.png" "$prefix-graphs-closed.png" ||
        fail "Graphes again did not bring the scene back"
    e2e_quitter=openedbutton
}

run_on_screens gravity on_screen
