#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's command line, without a display, on an empty screen and
# beside a running copy: --help and -h print the usage and --version the
# version on standard output with status 0; an unknown option or a stray
# argument says so in one line on standard error with status 2. None of them
# opens a window, and a running copy is left as it is.
# Usage: command_line.sh PROGRAM LAYOUT_PROBE SCREENSHOT_DIR
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
scenario_arguments "$@"
out="$e2e_shots/command-line"
mkdir -p "$out"

# Arguments | status | where the text goes | a line it must hold
cases=(
    "--help|0|stdout|^Utilisation : pimo \[option\] / Usage: pimo \[option\]$"
    "-h|0|stdout|^  -h, --help   affiche cette aide / prints this help$"
    "--version|0|stdout|^Pimo [0-9.]* *$"
    "--aide|2|stderr|^pimo : option inconnue « --aide » .* / pimo: unknown option '--aide' "
    "lecon.pimo|2|stderr|^pimo : argument inattendu « lecon.pimo » .* / pimo: unexpected argument 'lecon.pimo'"
    "-platform|2|stderr|^pimo : l'option « -platform » attend une valeur\. / "
)

shown_windows() {
    xdotool search --onlyvisible --name '^Pimo$' 2>/dev/null | wc -l
}

# run_cases WHERE: each case once; WHERE names the surroundings in the faults.
run_cases() {
    local where="$1" entry arguments status stream pattern got log
    for entry in "${cases[@]}"; do
        IFS='|' read -r arguments status stream pattern <<<"$entry"
        log="$out/$where$arguments"
        # shellcheck disable=SC2086
        "$program" $arguments >"$log.stdout" 2>"$log.stderr" &
        local pid=$!
        e2e_children+=("$pid")
        got=0
        wait_for_end "$pid" 10 || got=$?
        local other=stderr
        [ "$stream" = stdout ] || other=stdout
        [ "$got" -eq "$status" ] || fail "$where: pimo $arguments ended with status $got, not $status"
        grep -qE "$pattern" "$log.$stream" ||
            fail "$where: pimo $arguments printed on $stream: $(cat "$log.$stream")"
        [ ! -s "$log.$other" ] || fail "$where: pimo $arguments printed on $other: $(cat "$log.$other")"
        if [ "$stream" = stderr ] && [ "$(wc -l <"$log.stderr")" -ne 1 ]; then
            fail "$where: pimo $arguments said more than one line"
        fi
    done
}

screen="no display"
(
    unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
    run_cases no-display-
    exit $((e2e_failures > 0))
) || e2e_failures=$((e2e_failures + 1))

screen=800x600
start_xvfb 800 600 || { fail "no screen"; end_scenario command_line; }
run_cases empty-screen-
[ -z "$(xdotool search --name Pimo 2>/dev/null)" ] || fail "a window of Pimo's was opened on the empty screen"
stop_xvfb

open_program "$program" "$probe" 800 600 "$out/running.log" || {
    fail "no running copy"
    end_scenario command_line
}
running="$PIMO_PID"
run_cases beside-a-copy-
has_ended "$running" && fail "the running copy ended"
[ "$(shown_windows)" -eq 1 ] || fail "$(shown_windows) windows titled Pimo beside the running copy"
quit_program 6 || fail "the running copy did not quit cleanly"
stop_xvfb
end_scenario command_line
