#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Traced shots, their graphs and their undoing on the real program, at
# 800 x 600 and 1024 x 768: with "Trace" pressed, a shot at 15° leaves black
# dots and shows the legend, a shot at 10° blue dots and a second line;
# "Graphes" lays the plot with both curves over the scene and hides the
# parameter panels, and "Graphes" again brings the scene back as it was; a
# traced shot at 0° opens a message box titled "Pimo" with the refusal's text;
# "Annuler" takes the second shot away and "Effacer" leaves the scene as at
# the start.
# Usage: traces.sh PROGRAM LAYOUT_PROBE SCREENSHOT_DIR
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
scenario_arguments "$@"
refusal=" L'angle de tir doit être compris entre 0° et 90°"
black="#000000"
blue="#000080"

# turn FROM TO: drags the cannon and waits for the angle panel to follow.
turn() {
    screenshot "$prefix-bar-before.png" statusbar
    drag_cannon "$1" "$2"
    wait_for_change 5 "$prefix-bar-before.png" "$prefix-bar-after.png" statusbar
}

# traced_shot NAME: fires and waits for the legend to change at the end of the flight.
traced_shot() {
    screenshot "$prefix-legend-before.png" legend
    click_on button Feu
    wait_for_change 15 "$prefix-legend-before.png" "$prefix-$1-legend.png" legend &&
        wait_for_idle 5 "$PIMO_PID" && screenshot "$prefix-$1.png" && screenshot "$prefix-$1-scene.png" fond
}

# dots_of IMAGE REF COLOUR: how many more pixels of that colour the scene holds than REF.
dots_of() {
    echo $(($(colour_pixels "$1" "$3" 8%) - $(colour_pixels "$2" "$3" 8%)))
}

on_screen() {
    screenshot "$prefix-start.png"
    screenshot "$prefix-start-scene.png" fond
    screenshot "$prefix-start-legend.png" legend
    screenshot "$prefix-start-bar.png" statusbar

    click_on button Trace
    turn 0 3 || fail "the cannon did not turn to 15°"
    screenshot "$prefix-15.png" fond
    traced_shot first || fail "no legend after the first traced shot"
    local dots
    dots=$(dots_of "$prefix-first-scene.png" "$prefix-15.png" "$black")
    [ "$dots" -gt 100 ] || fail "the first shot left $dots black pixels"

    turn 3 0 && turn 0 2 || fail "the cannon did not turn to 10°"
    screenshot "$prefix-10.png" fond
    traced_shot second || fail "no new legend line after the second traced shot"
    dots=$(dots_of "$prefix-second-scene.png" "$prefix-10.png" "$blue")
    [ "$dots" -gt 100 ] || fail "the second shot left $dots blue pixels"
    turn 2 0 || fail "the cannon did not turn back to 0°"
    rest_pointer
    screenshot "$prefix-two.png"

    click_on button Graphes
    wait_for_change 5 "$prefix-two.png" "$prefix-graphs.png" || fail "Graphes showed nothing"
    wait_for_idle 5 "$PIMO_PID" && screenshot "$prefix-graphs.png"
    screenshot "$prefix-graphs-plot.png" graph
    for colour in "$black" "$blue"; do
        dots=$(colour_pixels "$prefix-graphs-plot.png" "$colour" 8%)
        [ "$dots" -gt 200 ] || fail "the plot has $dots pixels of $colour"
    done
    screenshot "$prefix-graphs-bar.png" statusbar
    above "$(difference "$prefix-start-bar.png" "$prefix-graphs-bar.png")" 0.01 ||
        fail "the parameter panels stayed in graph mode"
    click_on button Graphes
    wait_for_same 5 "$prefix-two.png" "$prefix-graphs-closed.png" ||
        fail "Graphes again did not bring the scene and the panels back"

    click_on button Feu
    local box text
    if box=$(wait_until 5 e2e_has_message_box && message_box); then
        screenshot "$prefix-refused.png"
        text=$(message_text "$box")
        [ "$text" = "$refusal" ] || fail "the message box reads \"$text\""
        xdotool windowfocus --sync "$box" key Return
        wait_until 5 e2e_no_message_box || fail "the message box stayed after OK"
        rest_pointer
    else
        fail "no message box for a traced shot at 0°"
    fi
    wait_for_same 5 "$prefix-two.png" "$prefix-refused-closed.png" || fail "the refused shot changed the screen"

    # The cannon at 0° shows the first shot as it was before the second.
    click_on button Annuler
    turn 0 3 || fail "the cannon did not turn back to 15°"
    wait_for_same 5 "$prefix-first-scene.png" "$prefix-undone.png" fond ||
        fail "Annuler did not take the second shot's dots away"
    wait_for_same 5 "$prefix-first-legend.png" "$prefix-undone-legend.png" legend ||
        fail "Annuler did not take the second legend line away"
    click_on button Effacer
    turn 3 0 || fail "the cannon did not turn back to 0°"
    wait_for_same 5 "$prefix-start-scene.png" "$prefix-erased.png" fond || fail "Effacer left dots"
    wait_for_same 5 "$prefix-start-legend.png" "$prefix-erased-legend.png" legend ||
        fail "Effacer left the legend"
    screenshot "$prefix-erased-screen.png"
}

run_on_screens traces on_screen
