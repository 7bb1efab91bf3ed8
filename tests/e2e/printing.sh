#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program at 800 x 600 starts without Qt's network and printing
# libraries; Ctrl+P over the graph of a traced shot loads its printing part,
# which opens the print dialog, "Imprimer"; Escape closes it and the program
# quits cleanly.
# Usage: printing.sh PROGRAM LAYOUT_PROBE SCREENSHOT_DIR
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
scenario_arguments "$@"

# loaded PATTERN: a library whose path matches PATTERN is mapped in the program.
loaded() {
    grep -q -E "$1" "/proc/$PIMO_PID/maps"
}

print_dialog_shown() {
    xdotool search --onlyvisible --name '^Imprimer$' >/dev/null 2>&1
}

on_screen() {
    ! loaded 'libQt6Network' || fail "Qt's network library is loaded at start"
    ! loaded 'libQt6PrintSupport|pimo_printing' || fail "printing is loaded at start"

    click_on button Trace
    xdotool key Up Up Up Up Up Up Up Up Up
    screenshot "$prefix-legend-before.png" legend
    click_on button Feu
    wait_for_change 15 "$prefix-legend-before.png" "$prefix-legend.png" legend ||
        fail "no legend after the traced shot"
    wait_for_idle 5 "$PIMO_PID" && screenshot "$prefix-scene.png"
    click_on button Graphes
    wait_for_change 5 "$prefix-scene.png" "$prefix-graphs.png" || fail "Graphes showed nothing"
    wait_for_idle 5 "$PIMO_PID" || true

    xdotool key ctrl+p
    if wait_until 15 print_dialog_shown; then
        screenshot "$prefix-dialog.png"
        loaded 'pimo_printing' || fail "the print dialog came from elsewhere than the printing part"
        xdotool key Escape
        wait_until 5 eval '! print_dialog_shown' || fail "the print dialog stayed after Escape"
    else
        fail "no print dialog after Ctrl+P: $(cat "$prefix.log")"
    fi
    e2e_quitter=openedbutton
    click_on button Graphes
}

run_on_screens printing on_screen 800x600
