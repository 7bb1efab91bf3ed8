#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under Xvfb, driven by the keyboard alone as a teacher with a
# presenter's remote drives it, at 1024 x 768 and on a 3840 x 2160 projector:
# F1 lays the help over the scene and Échap takes it away, Page suivante fires
# a ball that flies from one screenshot to the next, and Ctrl+Q ends the
# program with status 0 about two seconds later.
# Usage: keyboard.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail

program="$1"
shots="$2"
mkdir -p "$shots"
work=$(mktemp -d)
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Pixels that differ between two images, small shades aside.
changed_pixels() {
    { compare -metric AE -fuzz 8% "$1" "$2" null: 2>&1 || true; } | sed -E 's/^([0-9.e+]+).*/\1/'
}

# Whatever happens, no Xvfb or program of ours outlives the script.
children=()
trap 'kill "${children[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

run_screen() {
    local width="$1" height="$2"
    local name="${width}x${height}"
    local prefix="$shots/keyboard-$name"

    # Xvfb picks a free display and writes its number once it takes clients.
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$work/display" \
        >/dev/null 2>&1 &
    local xvfb=$!
    children+=("$xvfb")
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    if ! [ -s "$work/display" ]; then
        fail "$name: Xvfb did not start"
        return
    fi
    export DISPLAY=":$(head -n 1 "$work/display")"

    LANG=C.UTF-8 "$program" &
    local pimo=$!
    children+=("$pimo")
    if ! timeout 15 xdotool search --sync --onlyvisible --name '^Pimo$' >/dev/null; then
        fail "$name: no window appeared"
        kill "$pimo" "$xvfb" 2>/dev/null || true
        return
    fi
    sleep 1.5
    import -window root "$prefix-start.png"

    xdotool key F1
    sleep 0.7
    import -window root "$prefix-help.png"
    local help
    help=$(changed_pixels "$prefix-start.png" "$prefix-help.png")
    awk -v n="$help" -v all=$((width * height)) 'BEGIN { exit !(n > all / 4) }' ||
        fail "$name: F1 showed no help ($help pixels changed)"
    xdotool key Escape
    sleep 0.5
    import -window root "$prefix-help-closed.png"
    local left
    left=$(changed_pixels "$prefix-start.png" "$prefix-help-closed.png")
    [ "${left%.*}" -eq 0 ] || fail "$name: the help left $left pixels changed after Échap"

    # A remote's "next"; the ball moves one step every 250 ms of its flight.
    xdotool key Next
    sleep 0.6
    import -window root "$prefix-flight-1.png"
    sleep 0.5
    import -window root "$prefix-flight-2.png"
    local fired moved
    fired=$(changed_pixels "$prefix-start.png" "$prefix-flight-1.png")
    moved=$(changed_pixels "$prefix-flight-1.png" "$prefix-flight-2.png")
    echo "$name: Page suivante changed $fired pixels, the ball's flight $moved more"
    [ "${fired%.*}" -gt 0 ] || fail "$name: nothing changed after Page suivante"
    [ "${moved%.*}" -gt 0 ] || fail "$name: no ball flies after Page suivante"

    local started
    started=$(date +%s.%N)
    xdotool key ctrl+q
    if timeout 6 tail -s 0.1 --pid="$pimo" -f /dev/null; then
        local status=0
        wait "$pimo" || status=$?
        local took
        took=$(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }')
        echo "$name: ended with status $status ${took} s after Ctrl+Q"
        [ "$status" -eq 0 ] || fail "$name: ended with status $status"
        awk -v t="$took" 'BEGIN { exit !(t > 1.5 && t < 3.5) }' || fail "$name: ended after $took s"
    else
        fail "$name: still running 6 s after Ctrl+Q"
        kill "$pimo" 2>/dev/null || true
        wait "$pimo" 2>/dev/null || true
    fi
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
}

run_screen 1024 768
run_screen 3840 2160

if [ "$failures" -eq 0 ]; then
    echo "e2e keyboard: all scenarios passed; screenshots in $shots"
fi
exit $((failures > 0))
