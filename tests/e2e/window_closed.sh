#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program at 800 x 600 whose window another X client destroys, as
# `xdotool windowclose` does: the program ends by itself with status 0, as
# after "Quitter", without a word on its output.
# Usage: window_closed.sh PROGRAM LAYOUT_PROBE SCREENSHOT_DIR
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
scenario_arguments "$@"
screen=800x600
prefix="$e2e_shots/$screen-window-closed"

if open_program "$program" "$probe" 800 600 "$prefix.log"; then
    xdotool windowclose "$e2e_main_window"
    status=0
    wait_for_end "$PIMO_PID" 10 || status=$?
    [ "$status" -eq 0 ] || fail "ended with status $status once its window was destroyed (124: still running)"
    [ ! -s "$prefix.log" ] || fail "it said: $(cat "$prefix.log")"
else
    fail "no program"
fi
end_scenario window_closed
