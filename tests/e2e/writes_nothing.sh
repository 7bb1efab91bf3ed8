#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program at 800 x 600 where XDG_RUNTIME_DIR and the session's bus are
# unset, as under su, sudo or a kiosk session, with a private home folder and
# with one others may read, started, fired and quit under strace: it creates,
# renames and removes no file or folder anywhere, starts no bus, and its home
# and temporary folders, fresh for the run, stay empty.
# Usage: writes_nothing.sh PROGRAM LAYOUT_PROBE SCREENSHOT_DIR
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
scenario_arguments "$@"
screen=800x600
prefix="$e2e_shots/$screen-writes-nothing"
trace="$prefix-strace.log"

start_xvfb 800 600 || fail "no Xvfb"
load_layout "$probe" 800 600 || fail "no layout"
for home_mode in 700 755; do
    rm -f "$trace".*
    home=$(mktemp -d)
    chmod "$home_mode" "$home"
    temporary=$(mktemp -d)
    # LeakSanitizer cannot work under ptrace: a sanitized program checks its leaks elsewhere.
    env -u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME \
        HOME="$home" TMPDIR="$temporary" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        strace -ff -z -o "$trace" \
        -e trace=execve,creat,open,openat,mkdir,mkdirat,mknod,mknodat,rename,renameat,renameat2,link,linkat,symlink,symlinkat,unlink,unlinkat,rmdir,truncate \
        "$program" >"$prefix.log" 2>&1 &
    PIMO_PID=$!
    e2e_children+=("$PIMO_PID")
    if e2e_main_window=$(wait_for_window Pimo 30 "$PIMO_PID") && wait_for_first_frame 10; then
        click_on button Feu
        quit_program 10 || fail "home $home_mode: did not quit cleanly"
    else
        fail "no window: $(cat "$prefix.log")"
    fi

    # What changed the file system: every successful call traced (one file for
    # each process, so that no call is split), but opens without O_CREAT and
    # calls on device, process and system files.
    written=$(cat "$trace".* | awk '!/^(\+\+\+|---)/ && (!/^(open|openat)\(/ || /O_CREAT/) &&
        (!/^execve\(/ || /dbus/) &&
        !/"\/(dev|proc|sys)\//')
    [ -z "$written" ] || fail "home $home_mode: wrote to the file system or started a bus:
    $written"
    [ -z "$(ls -A "$home")" ] || fail "home $home_mode: wrote in its home folder: $(ls -A "$home")"
    [ -z "$(ls -A "$temporary")" ] || fail "home $home_mode: wrote in the temporary folder: $(ls -A "$temporary")"
    [ ! -s "$prefix.log" ] || fail "home $home_mode: it said: $(cat "$prefix.log")"
    rm -rf "$home" "$temporary" "$trace".*
done
end_scenario writes_nothing
