#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on screens of 8 and 15 bits a pixel, where it cannot paint:
# it ends at once with status 1 and says why in one French and one English
# line, and nothing else; on 16 bits a pixel it shows its window and quits.
# Usage: shallow_screen.sh PROGRAM LAYOUT_PROBE SCREENSHOT_DIR
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
scenario_arguments "$@"

for depth in 8 15; do
    screen="800x600x$depth"
    log="$e2e_shots/$screen-shallow.log"
    start_xvfb 800 600 "$depth" || fail "no Xvfb"
    start_program "$program" "$log"
    status=0
    wait_for_end "$PIMO_PID" 15 || status=$?
    [ "$status" -eq 1 ] || fail "ended with status $status (124: still running)"
    expected="Pimo ne peut pas démarrer : l'écran n'affiche que $depth bits par pixel, il en faut au moins 16. / Pimo cannot start: the screen shows only $depth bits per pixel, it needs at least 16."
    [ "$(cat "$log")" = "$expected" ] || fail "said: $(cat "$log")"
    stop_xvfb
done

screen="800x600x16"
prefix="$e2e_shots/$screen-shallow"
if start_xvfb 800 600 16 && load_layout "$probe" 800 600; then
    start_program "$program" "$prefix.log"
    if e2e_main_window=$(wait_for_window Pimo 15 "$PIMO_PID") && wait_for_first_frame 10; then
        screenshot "$prefix.png"
        quit_program 6 || fail "did not quit cleanly"
    else
        fail "no window: $(cat "$prefix.log")"
    fi
else
    fail "no Xvfb"
fi
end_scenario shallow_screen
