# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for driving the real program under Xvfb, for the end-to-end
# scenarios and the benchmarks. Source this file; it needs Xvfb, xdotool,
# xclip and ImageMagick. Nothing here sleeps a fixed time: every wait is on a condition,
# with a timeout. Every process started here is ended when the script exits.
#
#   start_xvfb W H [DEPTH]         a private screen (24 bits a pixel); exports DISPLAY
#   load_layout PROBE W H          where the program shows its controls on a W x H screen
#   start_program PROGRAM LOG      the program on that screen; sets PIMO_PID
#   wait_for_window TITLE SECONDS [PID]  prints the window's id once it is shown
#   wait_for_first_frame SECONDS   until the scene is painted
#   click_on KIND NAME             clicks the centre of "button Feu", "panel vitini", "fond",
#                                  then rests the pointer
#   rest_pointer                   moves the pointer where it hovers over nothing
#   scene_point X Z                the screen pixel of a point of the scene
#   tip_point POSITION SPEED       the screen pixel of the velocity vector's tip
#   drag X Y TO_X TO_Y [STEPS]     presses, moves in steps and releases the left button
#   drag_cannon FROM TO            turns the cannon from position FROM to TO (5 degrees a step)
#   changed_box A B                where two images differ: "X Y W H", nothing if nowhere
#   changed_pixels A B             how many pixels differ between two images, small shades aside
#   colour_pixels FILE COLOUR      how many pixels of an image are of about that colour
#   colour_extent FILE COLOUR      "LEFT TOP RIGHT BOTTOM" of the pixels of about that colour
#   traced_shot NAME [SECONDS]     "Feu", until the legend changes; the scene in $prefix-NAME-scene.png
#   pixel_in FILE X Y              "R G B" of one pixel of an image
#   message_box                    the id of a shown message box besides the main window
#   message_text WINDOW            the text of a message box, selected with the mouse
#   wait_for_idle SECONDS PID      until the program waits for events
#   step_slider KEY ARROW COUNT    clicks on a dialog slider's arrow, each changing its value
#   set_with_dialog KEY ARROW COUNT  the same in the dialog of panel KEY, opened and closed by "OK"
#   scenario_arguments, fail, run_on_screens, end_scenario: the frame of a scenario script (see there)
#   screenshot FILE [KIND NAME]    the screen, or only that rectangle of the layout
#   open_program PROGRAM PROBE W H LOG  a private screen, its layout and the program on it
#   quit_program SECONDS [KIND]    "Quitter"; the program must end by itself with status 0
#   wait_for_change SECONDS REF OUT KIND [NAME]  until that rectangle differs from REF
#   wait_for_same SECONDS REF OUT KIND [NAME]    until it shows what REF shows
#   difference A B [BLUR]          mean difference of two images, 0 (same) to 1
#   wait_until SECONDS COMMAND...  runs COMMAND until it succeeds
#   wait_for_end PID SECONDS       until the process ends; returns its status

e2e_children=()
trap 'e2e_end_children' EXIT

e2e_end_children() {
    [ ${#e2e_children[@]} -eq 0 ] || kill "${e2e_children[@]}" 2>/dev/null || true
}

# wait_until SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds;
# fails once SECONDS have passed without success.
wait_until() {
    local deadline
    deadline=$(($(date +%s%N) + $1 * 1000000000))
    shift
    until "$@"; do
        [ "$(date +%s%N)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# has_ended PID: the child process PID has ended (it may not be reaped yet).
has_ended() {
    [ ! -e "/proc/$1" ] || [ "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)" = Z ]
}

# wait_for_end PID SECONDS: waits until the child PID ends and returns its exit
# status; returns 124 and leaves it running if it is still there after SECONDS.
wait_for_end() {
    wait_until "$2" has_ended "$1" || return 124
    local status=0
    wait "$1" || status=$?
    return "$status"
}

# start_xvfb WIDTH HEIGHT [DEPTH]: starts an Xvfb screen of that size and
# depth (24 bits a pixel) with a black root, on a display number the server
# picks itself; exports DISPLAY and sets XVFB_PID; fails when the server does
# not come up within 10 s.
start_xvfb() {
    local number_file
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$1x$2x${3:-24}" -br -nolisten tcp 3>"$number_file" 2>/dev/null &
    XVFB_PID=$!
    e2e_children+=("$XVFB_PID")
    # The server writes its display number once it takes connections.
    if ! wait_until 10 e2e_number_or_end "$number_file" "$XVFB_PID" ||
        ! grep -q '^[0-9]' "$number_file"; then
        echo "Xvfb did not start at $1x$2" >&2
        rm -f "$number_file"
        return 1
    fi
    export DISPLAY=":$(head -n 1 "$number_file")"
    rm -f "$number_file"
}

e2e_number_or_end() {
    grep -q '^[0-9]' "$1" || has_ended "$2"
}

stop_xvfb() {
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
}

# The program and the probe run in one locale, since the panels' widths follow
# the numbers' text.
export LANG=C.UTF-8
unset LC_ALL

declare -gA e2e_layout=()

# load_layout PROBE WIDTH HEIGHT: reads where the program, on a screen of that
# size, shows its layout, scene, buttons and panels (see layout_probe.cpp).
load_layout() {
    e2e_layout=()
    local kind name rest
    while read -r kind rest; do
        case "$kind" in
            button | openedbutton | panel | dialog | slider | value | ok | cancel | closebox | preset | \
                aircheck | airslider | airpreset | grab | band | muzzle)
                read -r name rest <<<"$rest"
                e2e_layout["$kind $name"]="$rest"
                ;;
            *) e2e_layout["$kind"]="$rest" ;;
        esac
    done <<<"$(QT_QPA_PLATFORM=offscreen "$1" "$2" "$3" 2>/dev/null)"
    [ -n "${e2e_layout[fond]:-}" ] || { echo "the layout probe gave nothing for $2x$3" >&2; return 1; }
}

# layout_rect KIND [NAME]: prints "X Y W H" of a control in screen pixels.
layout_rect() {
    local key="$*"
    [ -n "${e2e_layout[$key]:-}" ] || { echo "no $key in the layout" >&2; return 1; }
    echo "${e2e_layout[$key]}"
}

# centre_of KIND [NAME]: prints "X Y", the centre of a control on the screen.
centre_of() {
    local x y w h found
    found=$(layout_rect "$@") || return 1
    read -r x y w h <<<"$found"
    echo "$((x + w / 2)) $((y + h / 2))"
}

# click_on KIND [NAME]: clicks the centre of a control, then moves the pointer
# away, lest the control show it hovering in the screenshots that follow.
click_on() {
    local x y found
    found=$(centre_of "$@") || return 1
    read -r x y <<<"$found"
    xdotool mousemove "$x" "$y" click 1
    rest_pointer
}

# rest_pointer: moves the pointer off every control, so that none shows it hovering.
rest_pointer() {
    local x y
    read -r x y _ _ <<<"$(layout_rect fond)"
    xdotool mousemove $((x + 4)) $((y - 4))
}

# scene_point X Z: prints "X Y", the screen pixel of the scene point (X, Z) in
# scene units, z upward.
scene_point() {
    local ox oy ux uz
    read -r ox oy ux uz <<<"${e2e_layout[scene]}"
    awk -v x="$1" -v z="$2" -v ox="$ox" -v oy="$oy" -v ux="$ux" -v uz="$uz" \
        'BEGIN { printf "%d %d\n", ox + x * ux + 0.5, oy - z * uz + 0.5 }'
}

# tip_point POSITION SPEED: prints "X Y", where the velocity vector of that
# speed ends on the screen with the cannon at POSITION (5 degrees a step).
tip_point() {
    local mx mz
    read -r mx mz <<<"${e2e_layout[muzzle $1]}"
    read -r mx mz <<<"$(awk -v p="$1" -v v="$2" -v x="$mx" -v z="$mz" \
        'BEGIN { a = p * 5 * 3.14159 / 180; printf "%f %f\n", x + v * cos(a), z + v * sin(a) }')"
    scene_point "$mx" "$mz"
}

# drag X Y TO_X TO_Y [STEPS]: a drag with the left button, in STEPS moves (8).
drag() {
    local x="$1" y="$2" to_x="$3" to_y="$4" steps="${5:-8}" step
    xdotool mousemove "$x" "$y" mousedown 1
    for ((step = 1; step <= steps; step++)); do
        xdotool mousemove "$((x + (to_x - x) * step / steps))" "$((y + (to_y - y) * step / steps))"
    done
    xdotool mouseup 1
}

# drag_cannon FROM TO: grabs the cannon at its mouth in position FROM and
# drops it in the band of columns that turns it to position TO.
drag_cannon() {
    local x y to_x to_y found
    found=$(centre_of grab "$1") || return 1
    read -r x y <<<"$found"
    found=$(centre_of band "$2") || return 1
    read -r to_x to_y <<<"$found"
    drag "$x" "$y" "$to_x" "$y"
}

# start_program PROGRAM LOG: starts the program on DISPLAY, its output in LOG.
start_program() {
    "$1" >"$2" 2>&1 &
    PIMO_PID=$!
    e2e_children+=("$PIMO_PID")
}

e2e_window_id() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

e2e_window_shown_or_ended() {
    [ -n "$(e2e_window_id "$1")" ] || { [ -n "$2" ] && has_ended "$2"; }
}

# wait_for_window TITLE SECONDS [PID]: prints the id of the shown window of
# that title; fails after SECONDS, or as soon as the process PID has ended.
wait_for_window() {
    wait_until "$2" e2e_window_shown_or_ended "^$1\$" "${3:-}" || return 1
    local window
    window=$(e2e_window_id "^$1\$")
    [ -n "$window" ] && echo "$window"
}

# pixel_in FILE X Y: "R G B" of a pixel of an image, 0 to 255 each.
pixel_in() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:- 2>/dev/null
}

# pixel_at X Y: the colour of a screen pixel, as ImageMagick writes it.
pixel_at() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | tail -n 1 | awk '{ print $3 }'
}

e2e_scene_painted() {
    local x y
    read -r x y <<<"$(centre_of fond)"
    [ "$(pixel_at "$x" "$y")" != "$e2e_background" ]
}

# wait_for_first_frame SECONDS: until the centre of the scene no longer shows
# the black root, once the layout is loaded.
wait_for_first_frame() {
    e2e_background="#000000"
    wait_until "$1" e2e_scene_painted
}

# screenshot FILE [KIND NAME]: the whole screen, or the rectangle of a control.
screenshot() {
    local file="$1"
    shift
    if [ $# -eq 0 ]; then
        import -window root "$file"
        return
    fi
    local x y w h found
    found=$(layout_rect "$@") || return 1
    read -r x y w h <<<"$found"
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$file"
}

# open_program PROGRAM PROBE WIDTH HEIGHT LOG: a private screen of that size,
# where the program shows its controls there, and the program on it, its
# output in LOG, up to its first frame; sets PIMO_PID and e2e_main_window.
open_program() {
    start_xvfb "$3" "$4" || return 1
    load_layout "$2" "$3" "$4" || return 1
    start_program "$1" "$5"
    e2e_main_window=$(wait_for_window Pimo 15 "$PIMO_PID") && wait_for_first_frame 10 || {
        echo "no window or no first frame within 15 s" >&2
        cat "$5" >&2
        return 1
    }
}

# quit_program SECONDS [KIND]: clicks "Quitter", where the layout puts it as a
# button of KIND (button, or openedbutton while the legend is shown); fails
# unless the program then ends by itself within SECONDS, with status 0.
quit_program() {
    click_on "${2:-button}" Quitter
    local status=0
    wait_for_end "$PIMO_PID" "$1" || status=$?
    if [ "$status" -eq 124 ]; then
        echo "still running $1 s after Quitter" >&2
        kill "$PIMO_PID" 2>/dev/null || true
    elif [ "$status" -ne 0 ]; then
        echo "ended with status $status after Quitter" >&2
    fi
    return "$status"
}

# e2e_region_is changed|same REF OUT KIND [NAME]: takes the screenshot OUT of
# that rectangle of the layout and compares it with the image REF.
e2e_region_is() {
    local outcome="$1" reference="$2" file="$3"
    shift 3
    screenshot "$file" "$@" || return 1
    local shown
    shown=$(difference "$reference" "$file")
    if [ "$outcome" = changed ]; then above "$shown" 0.0005; else above 0.002 "$shown"; fi
}

# wait_for_change SECONDS REF OUT KIND [NAME]: takes the screenshot OUT of that
# rectangle of the layout until it differs from the image REF.
wait_for_change() {
    wait_until "$1" e2e_region_is changed "${@:2}"
}

# wait_for_same SECONDS REF OUT KIND [NAME]: takes the screenshot OUT of that
# rectangle of the layout until it shows what the image REF shows.
wait_for_same() {
    wait_until "$1" e2e_region_is same "${@:2}"
}

# difference A B [BLUR]: mean difference of two images of one size, 0 (same)
# to 1; with BLUR, a Gaussian's sigma in pixels, of both images blurred, which
# leaves out how texts and edges are rendered at different scales but not
# where things stand.
difference() {
    local a="$1" b="$2"
    if [ $# -ge 3 ]; then
        a=$(mktemp --suffix=.png)
        b=$(mktemp --suffix=.png)
        convert "$1" -blur "0x$3" "$a"
        convert "$2" -blur "0x$3" "$b"
    fi
    { compare -metric RMSE "$a" "$b" null: 2>&1 || true; } | sed -E 's/.*\((.*)\).*/\1/'
    [ $# -lt 3 ] || rm -f "$a" "$b"
}

# changed_box A B: prints "X Y W H", the smallest rectangle holding every
# pixel that differs clearly between two images of one size, in their pixels;
# prints nothing when none does.
changed_box() {
    local box
    box=$(convert "$1" "$2" -compose difference -composite -colorspace gray -threshold 12% \
        -bordercolor black -border 1 -format '%@' info: 2>/dev/null)
    # The black border makes black the colour trimmed away, and an image
    # without a difference trims to nothing.
    [[ "$box" =~ ^([1-9][0-9]*)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 0
    echo "$((BASH_REMATCH[3] - 1)) $((BASH_REMATCH[4] - 1)) ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
}

# colour_pixels FILE COLOUR [FUZZ]: how many pixels of the image are within
# FUZZ (10%) of the colour, e.g. "#000080".
colour_pixels() {
    convert "$1" \( +clone -fill "$2" -colorize 100 \) -compose difference -composite \
        -colorspace gray -threshold "${3:-10%}" -negate -format '%[fx:round(mean*w*h)]' info: 2>/dev/null
}

# colour_extent FILE COLOUR: "LEFT TOP RIGHT BOTTOM" of the pixels of that colour.
colour_extent() {
    local box
    box=$(convert "$1" -fuzz 8% -fill white +opaque "$2" -fill black -opaque "$2" \
        -bordercolor white -border 1 -format '%@' info: 2>/dev/null)
    [[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    local left=$((BASH_REMATCH[3] - 1)) top=$((BASH_REMATCH[4] - 1))
    echo "$left $top $((left + BASH_REMATCH[1])) $((top + BASH_REMATCH[2]))"
}

# traced_shot NAME [SECONDS]: fires and waits (30 s) for the legend to change
# at the end of the flight; the legend then shows in $prefix-NAME-legend.png,
# the scene in $prefix-NAME-scene.png.
traced_shot() {
    screenshot "$prefix-legend-before.png" legend
    click_on button Feu
    wait_for_change "${2:-30}" "$prefix-legend-before.png" "$prefix-$1-legend.png" legend &&
        wait_for_idle 5 "$PIMO_PID" && screenshot "$prefix-$1-scene.png" fond
}

e2e_main_window=""

# message_box: prints the id of a shown window titled "Pimo" other than the
# main one (e2e_main_window); fails when there is none.
message_box() {
    local window
    for window in $(xdotool search --onlyvisible --name '^Pimo$' 2>/dev/null); do
        if [ "$window" != "$e2e_main_window" ]; then
            echo "$window"
            return 0
        fi
    done
    return 1
}

e2e_has_message_box() {
    message_box >/dev/null
}

e2e_no_message_box() {
    ! message_box >/dev/null
}

# message_text WINDOW: the message box's text. A triple click on the text's
# first line selects its paragraph, which X puts in the primary selection.
message_text() {
    local X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    # The text stands right of the icon, its first line about 18 pixels down.
    xdotool mousemove $((X + WIDTH / 2)) $((Y + 18)) click --repeat 3 --delay 80 1
    xclip -o -selection primary -t UTF8_STRING 2>/dev/null
}

# wait_for_idle SECONDS PID: until the program's main thread sleeps, waiting
# for events; fails after SECONDS of work without a pause.
e2e_idle() {
    [ "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)" = S ]
}
wait_for_idle() {
    wait_until "$1" e2e_idle "$2"
}

# step_slider KEY left|right COUNT: COUNT clicks on an arrow of the slider of
# the dialog opened by panel KEY, each waiting for its value label to change.
step_slider() {
    local x y w h value_x value_y value_h at step
    read -r x y w h <<<"$(layout_rect slider "$1")"
    read -r value_x value_y _ value_h <<<"$(layout_rect value "$1")"
    # The label grows with its text, at most to the slider's right end.
    e2e_layout[value-area]="$value_x $value_y $((x + w - value_x)) $value_h"
    [ "$2" = right ] && at=$((x + w - h / 2)) || at=$((x + h / 2))
    for ((step = 1; step <= $3; step++)); do
        screenshot "$e2e_shots/value.png" value-area
        xdotool mousemove "$at" $((y + h / 2)) click 1
        wait_for_change 5 "$e2e_shots/value.png" "$e2e_shots/value-now.png" value-area || return 1
    done
}

# set_with_dialog KEY left|right COUNT: opens the dialog of panel KEY, clicks
# COUNT times on its slider's arrow and presses "OK", waiting for the dialog
# to show and to go; the screen with the dialog set is $prefix-KEY-set.png.
set_with_dialog() {
    local under="$e2e_shots/under-dialog.png"
    screenshot "$under" dialog "$1"
    click_on panel "$1"
    wait_for_change 5 "$under" "$e2e_shots/dialog.png" dialog "$1" || return 1
    step_slider "$@" || return 1
    screenshot "$prefix-$1-set.png"
    click_on ok "$1"
    wait_for_same 5 "$under" "$e2e_shots/dialog.png" dialog "$1"
}

# A scenario script calls scenario_arguments with its own arguments, PROGRAM
# LAYOUT_PROBE SCREENSHOT_DIR, defines a function that works the program on one
# screen, and ends with run_on_screens. That function names its screenshots
# after $prefix, reports faults with fail and leaves the program running;
# it sets e2e_quitter=openedbutton when it leaves the legend shown, or
# e2e_quitter=ended when it has ended the program itself.
scenario_arguments() {
    program="$1"
    probe="$2"
    e2e_shots="$3"
    mkdir -p "$e2e_shots"
}

e2e_failures=0
screen=""

# fail MESSAGE: reports a fault on the current screen; the scenario goes on.
fail() {
    echo "FAIL: ${screen:+$screen: }$*"
    e2e_failures=$((e2e_failures + 1))
}

# end_scenario NAME: exits with the outcome of the faults reported so far.
end_scenario() {
    [ "$e2e_failures" -gt 0 ] || echo "e2e $1: all passed; screenshots in $e2e_shots"
    exit $((e2e_failures > 0))
}

# run_on_screens NAME FUNCTION [SIZE...]: on each screen (800x600 and
# 1024x768 unless SIZEs are given), starts the program, runs FUNCTION WIDTH
# HEIGHT, then quits it through "Quitter"; exits with the outcome.
run_on_screens() {
    local name="$1" work="$2" size width height
    shift 2
    [ $# -gt 0 ] || set -- 800x600 1024x768
    for size in "$@"; do
        width="${size%x*}"
        height="${size#*x}"
        screen="$size"
        prefix="$e2e_shots/$screen-$name"
        e2e_quitter=button
        if open_program "$program" "$probe" "$width" "$height" "$prefix.log"; then
            "$work" "$width" "$height"
            [ "$e2e_quitter" = ended ] || quit_program 6 "$e2e_quitter" || fail "did not quit cleanly"
        else
            fail "no program"
        fi
        stop_xvfb
    done
    end_scenario "$name"
}

# above VALUE LIMIT: VALUE is a number greater than LIMIT.
above() {
    awk -v v="$1" -v l="$2" 'BEGIN { exit !(v > l) }'
}

# changed_pixels A B: how many pixels differ between two images, small shades
# aside, as a whole number (ImageMagick may write it as 1.2e+06).
changed_pixels() {
    { compare -metric AE -fuzz 8% "$1" "$2" null: 2>&1 || true; } |
        awk '{ printf "%.0f\n", $1 }'
}
