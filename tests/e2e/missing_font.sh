#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program at 800 x 600 on machines without some of its stand-in
# fonts (hidden by a font configuration): after the first frame, one message
# box names the missing fonts and their Debian packages; once it is answered
# no other comes, and the program quits cleanly.
# Usage: missing_font.sh PROGRAM LAYOUT_PROBE SCREENSHOT_DIR
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
scenario_arguments "$@"
configurations="$(cd "$(dirname "${BASH_SOURCE[0]}")/../desktop" && pwd)"

# box_text WINDOW: the whole text of a message box, selected with the mouse
# from its first line, right of the icon, down to the OK button's row.
box_text() {
    local X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    drag $((X + WIDTH / 4)) $((Y + 14)) $((X + WIDTH - 8)) $((Y + HEIGHT - 40)) 4
    xclip -o -selection primary -t UTF8_STRING 2>/dev/null
}

# hidden CONFIGURATION WORD...: with that font configuration, the box names every WORD.
hidden() {
    local configuration="$1" word text box
    shift
    screen="800x600-$configuration"
    prefix="$e2e_shots/$screen"
    export FONTCONFIG_FILE="$configurations/$configuration.conf"
    if ! open_program "$program" "$probe" 800 600 "$prefix.log"; then
        fail "no program"
        stop_xvfb
        return
    fi
    if wait_until 10 e2e_has_message_box; then
        box=$(message_box)
        screenshot "$prefix-box.png"
        text=$(box_text "$box") || fail "the box's text could not be copied"
        for word in "$@"; do
            [[ "$text" == *"$word"* ]] || fail "the box does not name $word: $text"
        done
        xdotool windowfocus --sync "$box" key Return
        wait_until 5 e2e_no_message_box || fail "the box stayed after Return"
        wait_for_idle 5 "$PIMO_PID" || fail "the program stayed busy after the box"
        e2e_no_message_box || fail "a second box came"
    else
        fail "no message box"
    fi
    quit_program 6 || fail "did not quit cleanly"
    stop_xvfb
    unset FONTCONFIG_FILE
}

hidden without_comic_neue "Comic Neue" "apt install fonts-comic-neue"
hidden without_stand_ins "Liberation Sans" "Liberation Serif" "Comic Neue" \
    "apt install fonts-liberation2 fonts-comic-neue"
end_scenario missing_font
