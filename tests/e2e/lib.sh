# Helpers for driving the real program under Xvfb, for the end-to-end
# scenarios and the benchmarks. Source this file; it needs Xvfb, xdotool and
# ImageMagick. Nothing here sleeps a fixed time: every wait is on a condition,
# with a timeout. Every process started here is ended when the script exits.
#
#   start_xvfb W H                 a private screen; exports DISPLAY
#   load_layout PROBE W H          where the program shows its controls on a W x H screen
#   start_program PROGRAM LOG      the program on that screen; sets PIMO_PID
#   wait_for_window TITLE SECONDS [PID]  prints the window's id once it is shown
#   wait_for_first_frame SECONDS   until the scene is painted
#   click_on KIND NAME             clicks the centre of "button Feu", "panel vitini", "fond"
#   screenshot FILE [KIND NAME]    the screen, or only that rectangle of the layout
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

# start_xvfb WIDTH HEIGHT: starts an Xvfb screen of that size with a black
# root, on a display number the server picks itself; exports DISPLAY and sets
# XVFB_PID; fails when the server does not come up within 10 s.
start_xvfb() {
    local number_file
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$1x$2x24" -br -nolisten tcp 3>"$number_file" 2>/dev/null &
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
            button | panel) read -r name rest <<<"$rest"; e2e_layout["$kind $name"]="$rest" ;;
            *) e2e_layout["$kind"]="$rest" ;;
        esac
    done < <(QT_QPA_PLATFORM=offscreen "$1" "$2" "$3" 2>/dev/null)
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
    local x y w h
    read -r x y w h < <(layout_rect "$@") || return 1
    echo "$((x + w / 2)) $((y + h / 2))"
}

click_on() {
    local x y
    read -r x y < <(centre_of "$@") || return 1
    xdotool mousemove "$x" "$y" click 1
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

# pixel_at X Y: the colour of a screen pixel, as ImageMagick writes it.
pixel_at() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | tail -n 1 | awk '{ print $3 }'
}

e2e_scene_painted() {
    local x y
    read -r x y < <(centre_of fond)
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
    local x y w h
    read -r x y w h < <(layout_rect "$@") || return 1
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$file"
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

# above VALUE LIMIT: VALUE is a number greater than LIMIT.
above() {
    awk -v v="$1" -v l="$2" 'BEGIN { exit !(v > l) }'
}
