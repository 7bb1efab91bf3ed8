#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under Xvfb, driven by the keyboard alone as a teacher with a
# presenter's remote drives it, at 1024 x 768 and on a 3840 x 2160 projector:
# F1 lays the help over the scene and Échap takes it away, Page suivante fires
# a ball that flies from one screenshot to the next, and Ctrl+Q ends the
# program with status 0 about two seconds later.
# Usage: keyboard.sh PROGRAM LAYOUT_PROBE SCREENSHOT_DIR
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
scenario_arguments "$@"

# screen_changed REF OUT MORE_THAN: takes the screen into OUT; more than
# MORE_THAN pixels differ from REF.
screen_changed() {
    screenshot "$2"
    above "$(changed_pixels "$1" "$2")" "$3"
}

# screen_same REF OUT: takes the screen into OUT; no pixel differs from REF.
screen_same() {
    screenshot "$2" && ! above "$(changed_pixels "$1" "$2")" 0
}

# screen_settled OUT: takes the screen into OUT; it shows what it showed the time before.
screen_settled() {
    local previous="$e2e_shots/keyboard-previous.png"
    [ -e "$1" ] && mv "$1" "$previous"
    screenshot "$1"
    [ -e "$previous" ] && screen_same "$previous" "$1"
}

on_screen() {
    local all=$(($1 * $2))
    rm -f "$prefix-start.png" "$e2e_shots/keyboard-previous.png"
    wait_for_idle 5 "$PIMO_PID" && wait_until 10 screen_settled "$prefix-start.png" ||
        fail "the window never stood still"

    xdotool key F1
    wait_until 5 screen_changed "$prefix-start.png" "$prefix-help.png" $((all / 4)) ||
        fail "F1 showed no help ($(changed_pixels "$prefix-start.png" "$prefix-help.png") pixels changed)"
    xdotool key Escape
    wait_until 5 screen_same "$prefix-start.png" "$prefix-help-closed.png" ||
        fail "the help left $(changed_pixels "$prefix-start.png" "$prefix-help-closed.png") pixels changed after Échap"

    # A remote's "next"; the ball moves one step every 250 ms of its flight.
    screenshot "$prefix-scene.png" fond
    xdotool key Next
    wait_for_change 5 "$prefix-scene.png" "$prefix-flight-1.png" fond ||
        fail "nothing changed in the scene after Page suivante"
    wait_for_change 5 "$prefix-flight-1.png" "$prefix-flight-2.png" fond ||
        fail "no ball flies after Page suivante"
    echo "$screen: Page suivante changed $(changed_pixels "$prefix-scene.png" "$prefix-flight-1.png")" \
        "pixels of the scene, the ball's flight $(changed_pixels "$prefix-flight-1.png" "$prefix-flight-2.png") more"

    local started status=0 took
    started=$(date +%s.%N)
    xdotool key ctrl+q
    wait_for_end "$PIMO_PID" 6 || status=$?
    took=$(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }')
    if [ "$status" -eq 124 ]; then
        fail "still running 6 s after Ctrl+Q"
        kill "$PIMO_PID" 2>/dev/null || true
    else
        echo "$screen: ended with status $status $took s after Ctrl+Q"
        [ "$status" -eq 0 ] || fail "ended with status $status"
        awk -v t="$took" 'BEGIN { exit !(t > 1.5 && t < 3.5) }' || fail "ended after $took s"
    fi
    e2e_quitter=ended
}

run_on_screens keyboard on_screen 1024x768 3840x2160
