#!/usr/bin/env bash
# Starts the real program under Xvfb at 800 x 600 and at 1024 x 768, as a
# pupil would meet it: the window must cover the screen, the scaled layout must
# be the 800 x 600 one, F1 must lay the help over the scene and Échap take it
# away, "Feu" must put a ball in the air, and a click on "Quitter" must end the
# program by itself about two seconds later.
# Usage: scenarios.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail

program="$1"
shots="$2"
mkdir -p "$shots"
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Toolbar buttons at scale 1, in pixels: "Feu" is the second button, "Quitter"
# the last one while the legend's placeholder is hidden.
feu_x=28
quitter_x=348
button_y=22

free_display() {
    local n=90
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    echo "$n"
}

# Mean difference of two images, 0 (same) to 1.
difference() {
    { compare -metric RMSE "$1" "$2" null: 2>&1 || true; } | sed -E 's/.*\((.*)\).*/\1/'
}

# Whatever happens, no Xvfb or program of ours outlives the script.
children=()
trap 'kill "${children[@]}" 2>/dev/null || true' EXIT

run_screen() {
    local width="$1" height="$2" scale="$3"
    local display
    display=":$(free_display)"
    Xvfb "$display" -screen 0 "${width}x${height}x24" -nolisten tcp >/dev/null 2>&1 &
    local xvfb=$!
    children+=("$xvfb")
    export DISPLAY="$display"
    for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

    LANG=C.UTF-8 "$program" &
    local pimo=$!
    children+=("$pimo")
    local window
    if ! window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Pimo$' | head -n 1); then
        fail "${width}x${height}: no window appeared"
        kill "$pimo" "$xvfb" 2>/dev/null || true
        return
    fi
    sleep 1.5
    local prefix="$shots/${width}x${height}"
    import -window root "$prefix-start.png"

    local geometry
    geometry=$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=' | tr '\n' ' ')
    [[ "$geometry" == "WIDTH=$width HEIGHT=$height " ]] || fail "${width}x${height}: window is $geometry"

    click() {
        xdotool mousemove "$(awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s }')" \
            "$(awk -v v="$button_y" -v s="$scale" 'BEGIN { printf "%d", v * s }')" click 1
    }
    xdotool key F1
    sleep 0.5
    import -window root "$prefix-help.png"
    local shown
    shown=$(difference "$prefix-start.png" "$prefix-help.png")
    awk -v d="$shown" 'BEGIN { exit !(d > 0.1) }' || fail "${width}x${height}: F1 showed no help ($shown)"
    xdotool key Escape
    sleep 0.5
    import -window root "$prefix-help-closed.png"
    local gone
    gone=$(difference "$prefix-start.png" "$prefix-help-closed.png")
    awk -v d="$gone" 'BEGIN { exit !(d < 0.01) }' || fail "${width}x${height}: the help stayed after Échap ($gone)"

    click "$feu_x"
    sleep 1.2
    import -window root "$prefix-flight.png"
    local moved
    moved=$(difference "$prefix-start.png" "$prefix-flight.png")
    awk -v d="$moved" 'BEGIN { exit !(d > 0.0005) }' || fail "${width}x${height}: nothing moved after Feu ($moved)"

    sleep 3  # the flight at load values lasts 3 s
    local started
    started=$(date +%s.%N)
    click "$quitter_x"
    sleep 0.5
    import -window root "$prefix-quitting.png"
    if timeout 6 tail --pid="$pimo" -f /dev/null; then
        local took
        took=$(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }')
        echo "${width}x${height}: ended ${took} s after Quitter"
        awk -v t="$took" 'BEGIN { exit !(t > 1.5 && t < 3.5) }' || fail "${width}x${height}: ended after $took s"
    else
        fail "${width}x${height}: still running 6 s after Quitter"
        kill "$pimo" 2>/dev/null || true
    fi
    wait "$pimo" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
}

run_screen 800 600 1
run_screen 1024 768 1.28

# The 1024 x 768 screen is switched to the 800 x 600 layout scaled by 1.28: brought
# back to 800 x 600 it must look like the unscaled one.
if [ -f "$shots/1024x768-start.png" ] && [ -f "$shots/800x600-start.png" ]; then
    convert "$shots/1024x768-start.png" -resize '800x600!' "$shots/1024x768-start-at-800x600.png"
    layout=$(difference "$shots/800x600-start.png" "$shots/1024x768-start-at-800x600.png")
    echo "scaled layout differs from the 800 x 600 one by $layout"
    awk -v d="$layout" 'BEGIN { exit !(d < 0.06) }' || fail "the 1024x768 screen does not show the 800x600 layout scaled ($layout)"
fi

if [ "$failures" -eq 0 ]; then
    echo "e2e: all scenarios passed; screenshots in $shots"
fi
exit $((failures > 0))
