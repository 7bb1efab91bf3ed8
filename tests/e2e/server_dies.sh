#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program at 800 x 600 whose X server dies under it: it ends by
# itself with Qt's status 1 for a broken connection. Built under the
# sanitizers, with LSAN_OPTIONS naming tests/e2e/lsan.supp, it must also end
# without a report: a leak would end it with LeakSanitizer's status instead.
# Usage: server_dies.sh PROGRAM LAYOUT_PROBE SCREENSHOT_DIR
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
scenario_arguments "$@"
screen=800x600
prefix="$e2e_shots/$screen-server-dies"

if open_program "$program" "$probe" 800 600 "$prefix.log"; then
    stop_xvfb
    status=0
    wait_for_end "$PIMO_PID" 30 || status=$?
    [ "$status" -eq 1 ] || fail "ended with status $status once its server died (124: still running)"
    ! grep -q 'Sanitizer' "$prefix.log" || fail "a sanitizer reported: $(cat "$prefix.log")"
else
    fail "no program"
fi
end_scenario server_dies
