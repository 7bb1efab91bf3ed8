#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The motion read off a traced shot on the real program, at 1024 x 768 and on
# a 3840 x 2160 projector: the pointer resting on the dot of t = 1 s shows its
# tool tip, and none over the sky; V draws the velocity arrows and takes them
# away again; Ctrl+C puts on the clipboard, as text/csv, a header and one row
# per drawn dot with its shot's conditions, the dot of t = 1 s among them; in the graph window,
# Ctrl+S and a path typed into the file dialog save the plot as an SVG file
# that holds the shot's equations and that ImageMagick opens.
# Usage: motion.sh PROGRAM LAYOUT_PROBE SCREENSHOT_DIR
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
scenario_arguments "$@"
# The files the scenario writes, beside its screenshots.
files="$e2e_shots/motion-files"
rm -rf "$files"
mkdir -p "$files"

# e2e_tip_shown BEFORE AFTER PIXELS: the screen AFTER shows a box of some
# PIXELS more than BEFORE did; the pointer itself is never in a screenshot.
e2e_tip_shown() {
    screenshot "$2"
    [ "$(changed_pixels "$1" "$2")" -gt "$3" ]
}

# e2e_tip_gone BEFORE AFTER PIXELS: the screen AFTER differs from BEFORE in
# no more than PIXELS.
e2e_tip_gone() {
    screenshot "$2"
    [ "$(changed_pixels "$1" "$2")" -le "$3" ]
}

e2e_clipboard_csv() {
    xclip -o -selection clipboard -t text/csv >"$1" 2>/dev/null && [ -s "$1" ]
}

e2e_file_written() {
    [ -s "$1" ]
}

e2e_save_dialog() {
    xdotool search --onlyvisible --name '^Enregistrer$' >/dev/null 2>&1
}

on_screen() {
    local width="$1" height="$2"
    xdotool key t
    local step
    for step in 1 2 3 4 5 6 7 8 9; do xdotool key Up; done
    screenshot "$prefix-legend-before.png" legend
    xdotool key space
    wait_for_change 20 "$prefix-legend-before.png" "$prefix-legend.png" legend ||
        fail "no legend after the traced shot"
    wait_for_idle 5 "$PIMO_PID" || fail "the program stayed busy after the traced shot"
    screenshot "$prefix-traced.png"

    # The shot leaves at 50 m/s and 45° from the muzzle: at t = 1 s, 4 ticks of
    # 250 ms, its dot stands 35.36 m on and 30.45 m up.
    local mx mz x y
    read -r mx mz <<<"${e2e_layout[muzzle 9]}"
    read -r x y <<<"$(scene_point "$(awk -v m="$mx" 'BEGIN { print m + 35.355 }')" \
        "$(awk -v m="$mz" 'BEGIN { print m + 30.450 }')")"
    # A tool tip of six lines is some 100 x 120 layout pixels.
    local tip_area=$((width * height / 100))
    xdotool mousemove "$x" "$y"
    wait_until 5 e2e_tip_shown "$prefix-traced.png" "$prefix-tip.png" "$tip_area" ||
        fail "no tool tip over the dot of t = 1 s"
    # Straight on to the sky while the tip shows: Qt asks the scene for the new
    # place's tip at once then, and a tip given there would take over the one
    # shown and stay; the shown tip goes only when the scene has none.
    read -r x y <<<"$(scene_point 600 380)"
    xdotool mousemove "$x" "$y"
    wait_until 5 e2e_tip_gone "$prefix-traced.png" "$prefix-sky.png" $((tip_area / 10)) ||
        fail "a tool tip over the sky"
    rest_pointer

    screenshot "$prefix-no-arrows.png" fond
    xdotool key v
    wait_for_change 5 "$prefix-no-arrows.png" "$prefix-arrows.png" fond || fail "V drew no arrows"
    xdotool key shift+v
    wait_for_change 5 "$prefix-arrows.png" "$prefix-changes.png" fond ||
        fail "Maj+V drew no changes of velocity"
    screenshot "$prefix-arrows-screen.png"
    xdotool key v shift+v
    wait_for_same 5 "$prefix-no-arrows.png" "$prefix-arrows-gone.png" fond ||
        fail "V and Maj+V again left arrows"

    xdotool key ctrl+c
    local csv="$files/$screen-copied.csv" rows
    wait_until 5 e2e_clipboard_csv "$csv" || fail "Ctrl+C put no text/csv on the clipboard"
    # A spreadsheet's reading: after the header, thirteen cells a row, each a
    # number but the colour's name; the shot's conditions, then its motion.
    rows=$(tr -d '\r' <"$csv" | awk -F, '
        NR == 1 { if ($1 != "Tir" || $8 != "t (s)" || NF != 13) bad = 1; next }
        { for (i = 1; i <= 13; i++) if (i != 2 && $i !~ /^-?[0-9]+(\.[0-9]+)?(e-?[0-9]+)?$/) bad = 1
          if (NF != 13 || $2 == "" || $3 != 50 || $4 != 45) bad = 1
          if ($8 == 1 && ($9 < 35.35 || $9 > 35.36 || $10 < 30.44 || $10 > 30.46)) bad = 1
          if ($8 == 1) found = 1
          n++ }
        END { print (bad || !found) ? -1 : n }')
    [ "$rows" -gt 10 ] || fail "the clipboard's text/csv does not read as a table of numbers"

    local svg="$files/$screen-graphes.svg"
    xdotool key g
    wait_for_idle 5 "$PIMO_PID" || fail "the program stayed busy opening the graphs"
    screenshot "$prefix-graphs.png"
    xdotool key ctrl+s
    if wait_until 5 e2e_save_dialog; then
        screenshot "$prefix-save-dialog.png"
        xdotool key ctrl+a
        xdotool type --delay 10 "$svg"
        xdotool key Return
        wait_until 5 e2e_file_written "$svg" || fail "Ctrl+S wrote no SVG file"
    else
        fail "Ctrl+S opened no file dialog in the graph window"
    fi
    if [ -s "$svg" ]; then
        grep -q "<svg" "$svg" && grep -q "x(t) = 35.4·t" "$svg" ||
            fail "the SVG file holds no plot with its equations"
        convert "$svg" "$prefix-saved-graph.png" 2>/dev/null || fail "the SVG file does not open"
    fi
    xdotool key g
    e2e_quitter=openedbutton
}

run_on_screens motion on_screen 1024x768 3840x2160
