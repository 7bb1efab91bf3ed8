#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program at 800 x 600 that loses its X server: once the server
# dies under it, and once a window manager's kill (`xdotool windowkill`) cuts
# its connection. Each time it ends by itself with status 1 and the one line
# of its own that says so in French and in English, without Qt's or the X
# library's English. Built under the sanitizers, with LSAN_OPTIONS naming
# tests/e2e/lsan.supp, it must also end without a report: a leak would end it
# with LeakSanitizer's status instead.
# Usage: server_dies.sh PROGRAM LAYOUT_PROBE SCREENSHOT_DIR
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
scenario_arguments "$@"
line="Pimo s'arrête : la connexion à l'écran est perdue. / Pimo stops: the connection to the display is lost."

# ends_clearly LOG: the program ends with status 1 and the line alone.
ends_clearly() {
    local status=0
    wait_for_end "$PIMO_PID" 30 || status=$?
    [ "$status" -eq 1 ] || fail "ended with status $status once its display was lost (124: still running)"
    [ "$(cat "$1")" = "$line" ] || fail "said: $(cat "$1")"
}

screen=800x600
for loss in server-dies window-killed; do
    prefix="$e2e_shots/$screen-$loss"
    if open_program "$program" "$probe" 800 600 "$prefix.log"; then
        if [ "$loss" = server-dies ]; then
            stop_xvfb
        else
            xdotool windowkill "$e2e_main_window"
        fi
        ends_clearly "$prefix.log"
    else
        fail "no program"
    fi
    stop_xvfb
done
end_scenario server_dies
