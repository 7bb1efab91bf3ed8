#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A random pupil on the real program: for SECONDS it clicks the toolbar (never
# "Quitter"), the status panels, the dialogs' sliders and buttons, the scene
# and the legend's scroll bar, drags the cannon and the vector's tip (also out
# of the scene), turns the wheel, presses keys and answers message boxes,
# sampling the program's resident memory every five seconds. Then it clicks
# "Quitter": the program must end by itself, with status 0.
# Usage: soak.sh PROGRAM LAYOUT_PROBE OUT_DIR SECONDS [WIDTH HEIGHT [SEED]]
# The memory samples go to OUT_DIR/soak-WxH-memory.tsv, the events to
# OUT_DIR/soak-WxH-events.log; the closing lines give the memory at start,
# after a minute and at the end. PIMO_SOAK_PATIENCE scales the time allowed
# to start and to quit (for a sanitized build).
set -euo pipefail

program="$1"
probe="$2"
out="$3"
seconds="$4"
width="${5:-800}"
height="${6:-600}"
seed="${7:-$$}"
RANDOM="$seed"
patience="${PIMO_SOAK_PATIENCE:-1}"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
mkdir -p "$out"
screen="${width}x${height}"
prefix="$out/soak-$screen"
events="$prefix-events.log"
memory="$prefix-memory.tsv"
: >"$events"

fail() {
    echo "FAIL: soak at $screen: $*"
    echo "last events (all in $events):"
    tail -n 15 "$events"
    echo "program output (in $prefix.log):"
    tail -n 30 "$prefix.log"
    exit 1
}

start_xvfb "$width" "$height" || fail "Xvfb did not start"
load_layout "$probe" "$width" "$height" || fail "no layout"
start_program "$program" "$prefix.log"
e2e_main_window=$(wait_for_window Pimo $((15 * patience)) "$PIMO_PID") || fail "no window"
wait_for_first_frame $((10 * patience)) || fail "no first frame"
screenshot "$prefix-start.png"
echo "soak at $screen for $seconds s, seed $seed"

# Every place the pupil may press on, but "Quitter", wherever the legend puts it.
buttons=(Feu Trace Annuler Effacer Axes Graphes Condini)
panels=(vitini angini pesanteur masseb dt)
read -r _ _ layout_w layout_h <<<"$(layout_rect layout)"
read -r layout_x layout_y _ _ <<<"$(layout_rect layout)"
read -r fond_x _ _ _ <<<"$(layout_rect fond)"
read -r _ bar_y _ bar_h <<<"$(layout_rect panel vitini)"
toolbar_h=$(layout_rect button Feu | awk '{ print $4 }')

# random_in LOW COUNT: a number from LOW to LOW + COUNT - 1.
random_in() {
    echo $(($1 + RANDOM % ($2 > 0 ? $2 : 1)))
}

# random_point KIND [NAME]: a random pixel inside that control.
random_point() {
    local x y w h
    read -r x y w h <<<"$(layout_rect "$@")"
    echo "$(random_in "$x" "$w") $(random_in "$y" "$h")"
}

on_quitter() {
    local kind x y w h
    for kind in button openedbutton; do
        read -r x y w h <<<"$(layout_rect "$kind" Quitter)"
        if [ "$1" -ge $((x - 2)) ] && [ "$1" -lt $((x + w + 2)) ] && [ "$2" -lt $((y + h + 2)) ]; then
            return 0
        fi
    done
    return 1
}

note() {
    echo "$(($(date +%s) - started)) $*" >>"$events"
}

# Presses anywhere but on "Quitter"; a drag may end there, which clicks nothing.
click_at() {
    on_quitter "$1" "$2" && return
    note "click $1 $2${3:+ $3}"
    xdotool mousemove "$1" "$2" click "${3:-1}"
}

drag_from_to() {
    on_quitter "$1" "$2" && return
    note "drag $*"
    drag "$@"
}

toolbar_action() {
    local x y
    if ((RANDOM % 3)); then
        read -r x y <<<"$(centre_of button "${buttons[RANDOM % ${#buttons[@]}]}")"
    else
        x=$(random_in "$layout_x" "$layout_w")
        y=$(random_in "$layout_y" "$toolbar_h")
    fi
    click_at "$x" "$y"
}

panel_action() {
    if ((RANDOM % 4)); then
        click_at $(centre_of panel "${panels[RANDOM % ${#panels[@]}]}")
    else
        click_at "$(random_in "$layout_x" "$layout_w")" "$(random_in "$bar_y" "$bar_h")"
    fi
}

# The dialogs stand at one place: the one in front takes the click.
dialog_action() {
    local key="${panels[RANDOM % ${#panels[@]}]}"
    [ "$key" != pesanteur ] || key=vitini
    local x y w h
    read -r x y w h <<<"$(layout_rect slider "$key")"
    case $((RANDOM % 9)) in
        0) click_at $((x + h / 2)) $((y + h / 2)) ;;
        1) click_at $((x + w - h / 2)) $((y + h / 2)) ;;
        2) click_at "$(random_in "$x" "$w")" $((y + h / 2)) ;;
        3) drag_from_to "$(random_in "$x" "$w")" $((y + h / 2)) "$(random_in $((x - h)) $((w + 2 * h)))" \
            "$(random_in $((y - h)) $((3 * h)))" "$(random_in 1 6)" ;;
        4) click_at $(centre_of ok "$key") ;;
        5) click_at $(centre_of cancel "$key") ;;
        6) click_at $(centre_of closebox "$key") ;;
        7) click_at $(random_point dialog "$key") ;;
        8) click_at "$(random_in "$x" "$w")" $((y + h / 2)) $((4 + RANDOM % 2)) ;;
    esac
}

scene_action() {
    local x y
    read -r x y <<<"$(random_point fond)"
    case $((RANDOM % 4)) in
        0) drag_from_to "$x" "$y" $(random_point fond) "$(random_in 1 6)" ;;
        *) click_at "$x" "$y" ;;
    esac
}

# drag_handle X Y LEFT COLUMNS TOP ROWS: a drag from (X, Y), mostly to a random
# point of the given columns and rows, else anywhere on the layout.
drag_handle() {
    local to_x to_y
    if ((RANDOM % 4)); then
        to_x=$(random_in "$3" "$4")
        to_y=$(random_in "$5" "$6")
    else
        to_x=$(random_in "$layout_x" "$layout_w")
        to_y=$(random_in "$layout_y" "$layout_h")
    fi
    drag_from_to "$1" "$2" "$to_x" "$to_y" "$(random_in 1 8)"
}

# From the mouth of the cannon at some position to the band of some other.
cannon_action() {
    local x y band_x
    read -r x y <<<"$(centre_of grab "$(random_in 0 19)")"
    read -r band_x _ <<<"$(centre_of band "$(random_in 0 19)")"
    drag_handle "$x" "$y" "$band_x" 1 "$y" 3
}

# From the tip of some vector, sideways along the scene.
vector_action() {
    local x y
    read -r x y <<<"$(tip_point "$(random_in 0 19)" "$(random_in 30 171)")"
    drag_handle "$x" "$y" "$fond_x" 260 $((y - 40)) 80
}

legend_action() {
    local x y w h
    read -r x y w h <<<"$(layout_rect legendscroll)"
    case $((RANDOM % 5)) in
        0) click_at $((x + w / 2)) $((y + w / 2)) ;;
        1) click_at $((x + w / 2)) $((y + h - w / 2)) ;;
        2) drag_from_to $((x + w / 2)) "$(random_in "$y" "$h")" $((x + w / 2)) "$(random_in "$y" $((h + 20)))" 3 ;;
        3) click_at $(random_point legend) ;;
        4) click_at $((x + w / 2)) "$(random_in "$y" "$h")" $((4 + RANDOM % 2)) ;;
    esac
}

# Letters but q, lest a keyboard command quit before the end.
keys=(F1 Escape Left Right Up Down space Return Tab Page_Up Page_Down Home End BackSpace
      a b c d e f g h i j k l m n o p r s t u v w x y z 0 1 5 9 plus minus)
key_action() {
    local key="${keys[RANDOM % ${#keys[@]}]}"
    note "key $key"
    xdotool key "$key"
}

answer_message_box() {
    local box
    box=$(message_box) || return 0
    if ((RANDOM % 2)); then
        note "message box $box: Return"
        xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
    fi
}

# The resident memory, then its parts: the program's own (heap and stacks) and
# the files it maps (libraries and fonts, whose pages count once touched).
rss() {
    awk '/^(VmRSS|RssAnon|RssFile):/ { kb[$1] = $2 }
        END { printf "%d\t%d\t%d\n", kb["VmRSS:"], kb["RssAnon:"], kb["RssFile:"] }' \
        "/proc/$PIMO_PID/status" 2>/dev/null
}

started=$(date +%s)
deadline=$((started + seconds))
next_sample=$started
actions=0
printf 'seconds\trss_kB\tanonymous_kB\tfiles_kB\n' >"$memory"
while [ "$(date +%s)" -lt "$deadline" ]; do
    if has_ended "$PIMO_PID"; then
        status=0
        wait "$PIMO_PID" || status=$?
        fail "the program ended with status $status after $actions actions"
    fi
    now=$(date +%s)
    if [ "$now" -ge "$next_sample" ]; then
        printf '%d\t%s\n' $((now - started)) "$(rss)" >>"$memory"
        next_sample=$((now + 5))
    fi
    answer_message_box
    case $((RANDOM % 100)) in
        [0-9] | 1[0-4]) toolbar_action ;;
        1[5-9] | 2[0-4]) panel_action ;;
        2[5-9] | 3[0-9] | 4[0-4]) dialog_action ;;
        4[5-9] | 5[0-2]) scene_action ;;
        5[3-9] | 6[0-2]) cannon_action ;;
        6[3-9] | 7[0-2]) vector_action ;;
        7[3-9] | 8[0-2]) legend_action ;;
        *) key_action ;;
    esac
    actions=$((actions + 1))
    # Events are sent at the pace the program takes them in.
    wait_for_idle 10 "$PIMO_PID" || fail "the program stayed busy for 10 s after $actions actions"
done
printf '%d\t%s\n' $(($(date +%s) - started)) "$(rss)" >>"$memory"
has_ended "$PIMO_PID" && fail "the program ended after $actions actions"
echo "soak at $screen: $actions actions in $seconds s; the program is still running"

# The end: no button held, no message box open, then "Quitter", wherever it stands.
xdotool mouseup 1 2>/dev/null || true
answered_every_message_box() {
    local box
    box=$(message_box) || return 0
    xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
    return 1
}
wait_until $((10 * patience)) answered_every_message_box || fail "a message box would not close"
note "Quitter"
screenshot "$prefix-end.png"
click_on button Quitter
click_on openedbutton Quitter
status=0
wait_for_end "$PIMO_PID" $((10 * patience)) || status=$?
[ "$status" -ne 124 ] || fail "still running $((10 * patience)) s after Quitter"
[ "$status" -eq 0 ] || fail "ended with status $status after Quitter"

awk -v out="$prefix" '
    function sample(n, name) {
        printf "%s%s %d kB (own %d kB)", name, at[n] == 0 ? "" : " (" at[n] " s)", kb[n], own[n]
    }
    NR > 1 {
        at[NR] = $1; kb[NR] = $2; own[NR] = $3; last = NR
        if (minute == 0 && $1 >= 60) minute = NR
    }
    END {
        printf "memory at %s: ", out
        sample(2, "start")
        if (minute) sample(minute, ", after a minute")
        sample(last, ", end")
        if (minute) {
            printf "; since the first minute %+.1f %% (own %+.1f %%)", 100 * (kb[last] - kb[minute]) / kb[minute],
                100 * (own[last] - own[minute]) / own[minute]
        }
        printf "\n"
    }' "$memory"
echo "soak at $screen: the program quit by itself with status 0"
