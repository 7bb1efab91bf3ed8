#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under Xvfb at 800 x 600, 1024 x 768 and 800 x 480,
# as a pupil would meet it: the window must cover the screen, the layout shown
# must be the 800 x 600 one, scaled, F1 must lay the help over the scene and
# Échap take it away, "Feu" must put a ball in the air, and a
# click on "Quitter" must end the program by itself within a few seconds, with
# status 0 (the timing of the quit itself is tested on the manual clock).
# Usage: scenarios.sh PROGRAM LAYOUT_PROBE SCREENSHOT_DIR
set -euo pipefail

program="$1"
probe="$2"
shots="$3"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
mkdir -p "$shots"
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

scene_moved() {
    screenshot "$prefix-flight-scene.png" fond
    above "$(difference "$prefix-start-scene.png" "$prefix-flight-scene.png")" 0.0005
}

help_shown() {
    screenshot "$prefix-help.png"
    above "$(difference "$prefix-start.png" "$prefix-help.png")" 0.1
}

help_gone() {
    screenshot "$prefix-help-closed.png"
    above 0.01 "$(difference "$prefix-start.png" "$prefix-help-closed.png")"
}

run_screen() {
    local width="$1" height="$2"
    local screen="${width}x${height}"
    prefix="$shots/$screen"
    start_xvfb "$width" "$height" || { fail "$screen: Xvfb did not start"; return; }
    load_layout "$probe" "$width" "$height" || { fail "$screen: no layout"; stop_xvfb; return; }
    layout_rect layout >"$prefix-layout.txt"

    start_program "$program" "$prefix.log"
    local window
    if ! window=$(wait_for_window Pimo 15 "$PIMO_PID") || ! wait_for_first_frame 10; then
        fail "$screen: no window or no first frame within 15 s"
        cat "$prefix.log"
        stop_xvfb
        return
    fi
    screenshot "$prefix-start.png"
    screenshot "$prefix-start-scene.png" fond

    local geometry
    geometry=$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=' | tr '\n' ' ')
    [[ "$geometry" == "WIDTH=$width HEIGHT=$height " ]] || fail "$screen: window is $geometry"

    xdotool key F1
    wait_until 5 help_shown || fail "$screen: F1 showed no help"
    xdotool key Escape
    wait_until 5 help_gone || fail "$screen: the help stayed after Échap"

    click_on button Feu
    wait_until 5 scene_moved || fail "$screen: nothing moved on the scene after Feu"
    screenshot "$prefix-flight.png"

    # "Quitter" is never disabled: a click during the flight ends the program too.
    click_on button Quitter
    screenshot "$prefix-quitting.png"
    local status=0
    wait_for_end "$PIMO_PID" 6 || status=$?
    if [ "$status" -eq 124 ]; then
        fail "$screen: still running 6 s after Quitter"
        kill "$PIMO_PID" 2>/dev/null || true
    elif [ "$status" -ne 0 ]; then
        fail "$screen: ended with status $status after Quitter"
        cat "$prefix.log"
    fi
    stop_xvfb
}

# shown_as_800x600 SCREEN: the layout on that screen, brought back to 800 x 600,
# must look like the unscaled one. Blurred, the two differ by less than 0.01;
# the layout 8 pixels lower, or cut off at 480 pixels, differs by 0.12 or more.
shown_as_800x600() {
    local screen="$1" x y w h
    [ -f "$shots/$screen-start.png" ] && [ -f "$shots/800x600-start.png" ] || return 0
    read -r x y w h <"$shots/$screen-layout.txt"
    convert "$shots/$screen-start.png" -crop "${w}x${h}+${x}+${y}" +repage -resize '800x600!' \
        "$shots/$screen-start-at-800x600.png"
    local shown
    shown=$(difference "$shots/800x600-start.png" "$shots/$screen-start-at-800x600.png" 3)
    echo "the layout on $screen differs from the 800 x 600 one by $shown"
    above 0.03 "$shown" || fail "$screen does not show the 800 x 600 layout scaled ($shown)"
}

for screen in 800x600 1024x768 800x480; do
    run_screen "${screen%x*}" "${screen#*x}"
done
shown_as_800x600 1024x768
shown_as_800x600 800x480

if [ "$failures" -eq 0 ]; then
    echo "e2e: all scenarios passed; screenshots in $shots"
fi
exit $((failures > 0))
