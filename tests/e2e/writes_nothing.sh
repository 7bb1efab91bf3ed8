#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program at 800 x 600 where XDG_RUNTIME_DIR is unset, as under su,
# sudo or a kiosk session, started, fired and quit under strace: it creates,
# renames and removes no file or folder anywhere, and its home and temporary
# folders, fresh for the run, stay empty.
# Usage: writes_nothing.sh PROGRAM LAYOUT_PROBE SCREENSHOT_DIR
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
scenario_arguments "$@"
screen=800x600
prefix="$e2e_shots/$screen-writes-nothing"
trace="$prefix-strace.log"

rm -f "$trace".*
home=$(mktemp -d)
temporary=$(mktemp -d)
start_xvfb 800 600 || fail "no Xvfb"
load_layout "$probe" 800 600 || fail "no layout"
# LeakSanitizer cannot work under ptrace: a sanitized program checks its leaks elsewhere.
env -u XDG_RUNTIME_DIR -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME \
    HOME="$home" TMPDIR="$temporary" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    strace -ff -z -o "$trace" \
    -e trace=creat,open,openat,mkdir,mkdirat,mknod,mknodat,rename,renameat,renameat2,link,linkat,symlink,symlinkat,unlink,unlinkat,rmdir,truncate \
    "$program" >"$prefix.log" 2>&1 &
PIMO_PID=$!
e2e_children+=("$PIMO_PID")
if e2e_main_window=$(wait_for_window Pimo 30 "$PIMO_PID") && wait_for_first_frame 10; then
    click_on button Feu
    quit_program 10 || fail "did not quit cleanly"
else
    fail "no window: $(cat "$prefix.log")"
fi

# What changed the file system: every successful call traced (one file for
# each process, so that no call is split), but opens without O_CREAT and
# calls on device, process and system files.
written=$(cat "$trace".* | awk '!/^(\+\+\+|---)/ && (!/^(open|openat)\(/ || /O_CREAT/) &&
    !/"\/(dev|proc|sys)\//')
[ -z "$written" ] || fail "wrote to the file system:
$written"
[ -z "$(ls -A "$home")" ] || fail "wrote in its home folder: $(ls -A "$home")"
[ -z "$(ls -A "$temporary")" ] || fail "wrote in the temporary folder: $(ls -A "$temporary")"
[ ! -s "$prefix.log" ] || fail "it said: $(cat "$prefix.log")"
rm -rf "$home" "$temporary" "$trace".*
end_scenario writes_nothing
