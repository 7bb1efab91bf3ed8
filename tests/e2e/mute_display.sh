#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program before displays that do not answer: an X server that is
# stopped (SIGSTOP), and a socket in the X server's place that takes the
# connection and never replies. Each time the program gives up within a few
# seconds, with status 1 and the one line that says why in French and in
# English, as before a display that is not there.
# Usage: mute_display.sh PROGRAM LAYOUT_PROBE SCREENSHOT_DIR
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
scenario_arguments "$@"
line="Pimo ne peut pas démarrer : l'écran ne répond pas. / Pimo cannot start: the display does not answer."

# gives_up NAME: starts the program on DISPLAY and expects it to end by itself
# with status 1 and the line alone.
gives_up() {
    local log="$e2e_shots/mute-display-$1.log" status=0
    start_program "$program" "$log"
    wait_for_end "$PIMO_PID" 20 || status=$?
    [ "$status" -eq 1 ] || fail "$1: ended with status $status (124: still waiting)"
    [ "$(cat "$log")" = "$line" ] || fail "$1: said $(cat "$log")"
}

screen=stopped-server
start_xvfb 800 600
kill -STOP "$XVFB_PID"
gives_up "$screen"
kill -CONT "$XVFB_PID"
stop_xvfb

# A listening socket under the first free local display number from 600 on,
# which prints its number once it listens and then takes every connection.
screen=silent-socket
number_file=$(mktemp)
python3 -c '
import os, socket, sys
for number in range(600, 700):
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        listener.bind("/tmp/.X11-unix/X%d" % number)
    except OSError:
        continue
    listener.listen(8)
    print(number, flush=True)
    taken = []
    while True:
        taken.append(listener.accept())
' >"$number_file" &
silent=$!
e2e_children+=("$silent")
if wait_until 10 grep -q '^[0-9]' "$number_file"; then
    number=$(head -n 1 "$number_file")
    DISPLAY=":$number" gives_up "$screen"
    kill "$silent"
    rm -f "/tmp/.X11-unix/X$number"
else
    fail "no silent socket"
fi
rm -f "$number_file"
end_scenario mute_display
