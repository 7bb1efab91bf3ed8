#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One copy at a time, on the real program at 800 x 600: a second start while
# a copy runs ends at once with status 0, says nothing, shows no window of its
# own and brings the running copy's window back over the window that covered
# it, also when it names the display another way; while the running copy is
# stopped (SIGSTOP), a second start waits for its answer, then says why on
# standard error and in a message box and ends with status 1; once a copy is
# killed with SIGKILL, the next start shows its window.
# Usage: single_copy.sh PROGRAM LAYOUT_PROBE SCREENSHOT_DIR
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
scenario_arguments "$@"
screen=800x600
prefix="$e2e_shots/$screen-single-copy"

shown_windows() {
    xdotool search --onlyvisible --name '^Pimo$' 2>/dev/null | wc -l
}

open_program "$program" "$probe" 800 600 "$prefix-first.log" || {
    fail "no first copy"
    end_scenario single_copy
}
first="$PIMO_PID"
screenshot "$prefix-scene.png" fond

# Another program's window over the whole screen, as a teacher's other work.
xmessage -geometry 800x600+0+0 "Une autre fenêtre" 2>/dev/null &
cover=$!
e2e_children+=("$cover")
wait_for_change 10 "$prefix-scene.png" "$prefix-covered.png" fond || fail "nothing covered the copy"

start_program "$program" "$prefix-second.log"
status=0
wait_for_end "$PIMO_PID" 15 || status=$?
[ "$status" -eq 0 ] || fail "the second start ended with status $status"
[ ! -s "$prefix-second.log" ] || fail "the second start said: $(cat "$prefix-second.log")"
[ "$(shown_windows)" -eq 1 ] || fail "$(shown_windows) windows titled Pimo, not one"
wait_for_same 10 "$prefix-scene.png" "$prefix-front.png" fond ||
    fail "the running copy did not come to the front"
has_ended "$first" && fail "the running copy ended"
kill "$cover"

# The same server through its socket's other spellings.
for spelling in "unix$DISPLAY" "unix$DISPLAY.0" "unix/$DISPLAY"; do
    DISPLAY="$spelling" start_program "$program" "$prefix-spelt.log"
    status=0
    wait_for_end "$PIMO_PID" 15 || status=$?
    [ "$status" -eq 0 ] || fail "a second start on DISPLAY=$spelling ended with status $status"
    [ ! -s "$prefix-spelt.log" ] || fail "a second start on DISPLAY=$spelling said: $(cat "$prefix-spelt.log")"
    [ "$(shown_windows)" -eq 1 ] || fail "$(shown_windows) windows titled Pimo on DISPLAY=$spelling"
done

# A running copy that cannot answer.
kill -STOP "$first"
start_program "$program" "$prefix-stopped.log"
if wait_until 15 e2e_has_message_box; then
    box=$(message_box)
    screenshot "$prefix-stopped-box.png"
    has_ended "$PIMO_PID" && fail "the second start ended before its box was answered"
    xdotool windowfocus --sync "$box" key Return
    status=0
    wait_for_end "$PIMO_PID" 10 || status=$?
    [ "$status" -eq 1 ] || fail "the start beside a stopped copy ended with status $status, not 1"
    grep -qx "Pimo ne peut pas démarrer : une copie de Pimo déjà ouverte ne répond pas. / Pimo cannot start: a copy of Pimo already running does not answer." \
        "$prefix-stopped.log" || fail "the start beside a stopped copy said: $(cat "$prefix-stopped.log")"
else
    status=0
    wait_for_end "$PIMO_PID" 1 || status=$?
    fail "no message box beside a stopped copy (status $status): $(cat "$prefix-stopped.log")"
fi
kill -CONT "$first"

kill -KILL "$first"
{ wait_for_end "$first" 5 || true; } 2>/dev/null
start_program "$program" "$prefix-after-kill.log"
if e2e_main_window=$(wait_for_window Pimo 15 "$PIMO_PID") && wait_for_first_frame 10; then
    screenshot "$prefix-after-kill.png"
    quit_program 6 || fail "the copy started after a killed one did not quit cleanly"
else
    fail "no window after a copy was killed: $(cat "$prefix-after-kill.log")"
fi
end_scenario single_copy
