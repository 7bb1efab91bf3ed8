#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The parameter dialogs on the real program, at 800 x 600 and 1024 x 768: a
# traced shot at 50 m/s and 5°; the speed panel opens its dialog, six clicks
# on the slider's right arrow and "OK" must make the panels read as they do
# with 80 m/s set by dragging the vector's tip, and the next shot's dots must
# reach about 80/50 as far as the first's; two dialogs open at once close one
# by one, by "Annuler" and by the close box; 75 typed on the keyboard in the
# speed dialog and taken by Entrée must make the next traced shot's dots stand
# on the parabola of 75 m/s at 5°.
# Usage: dialogs.sh PROGRAM LAYOUT_PROBE SCREENSHOT_DIR
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
scenario_arguments "$@"

# speed_column SPEED: the first screen column where the tip of the level
# vector stands for SPEED (its whole part) or more.
speed_column() {
    local origin unit muzzle
    read -r origin _ unit _ <<<"${e2e_layout[scene]}"
    read -r muzzle _ <<<"${e2e_layout[muzzle 0]}"
    awk -v o="$origin" -v u="$unit" -v m="$muzzle" -v v="$1" \
        'BEGIN { x = o + (m + v) * u; c = int(x); if (c < x) c++; print c }'
}

# drag_vector FROM TO: drags the tip of the level vector from speed FROM to
# TO, the pointer a little above the muzzle for the drag to take.
drag_vector() {
    local x y muzzle_z
    read -r x y <<<"$(tip_point 0 "$1")"
    read -r _ muzzle_z <<<"${e2e_layout[muzzle 0]}"
    drag "$x" "$y" "$(speed_column "$2")" "$(scene_point 0 $((muzzle_z + 2)) | cut -d ' ' -f 2)"
}

# traced_reach NAME: fires a traced shot, waits for its legend line at the end
# of the flight and prints how far from the muzzle at 5° its dots reach.
traced_reach() {
    screenshot "$prefix-$1-before.png" fond
    screenshot "$prefix-$1-legend-before.png" legend
    click_on button Feu
    wait_for_change 15 "$prefix-$1-legend-before.png" "$prefix-$1-legend.png" legend || return 1
    screenshot "$prefix-$1.png" fond
    screenshot "$prefix-$1-screen.png"
    local x w muzzle unit
    read -r x _ w _ <<<"$(changed_box "$prefix-$1-before.png" "$prefix-$1.png")"
    read -r muzzle _ <<<"${e2e_layout[muzzle 1]}"
    read -r _ _ unit _ <<<"${e2e_layout[scene]}"
    awk -v x=$((${x:-0} + ${w:-0})) -v m="$muzzle" -v u="$unit" 'BEGIN { printf "%d\n", x / u - m }'
}

# off_parabola SPEED COLOUR SCREENSHOT: how many ticks of a shot at SPEED m/s
# and 5° that land inside the scene show no dot of about COLOUR ("R G B") at
# the centre of the dot each leaves; the count of such ticks follows.
off_parabola() {
    local mx mz
    read -r mx mz <<<"${e2e_layout[muzzle 1]}"
    # A dot's corner stands 3 units left of and above the tick's point; its
    # centre 3.33 units right of and below the corner.
    awk -v x0="$mx" -v z0="$mz" -v v="$1" 'BEGIN {
        a = 5 * 3.14159 / 180
        for (k = 1; ; k++) {
            t = k * 0.25; x = x0 + v * cos(a) * t; z = z0 + v * sin(a) * t - 4.905 * t * t
            if (x > 740 || z < 6) break
            printf "%f %f\n", x + 0.33, z - 0.33
        }
    }' | {
        local x z px py r g b off=0 ticks=0
        read -r want_r want_g want_b <<<"$2"
        while read -r x z; do
            read -r px py <<<"$(scene_point "$x" "$z")"
            read -r r g b <<<"$(pixel_in "$3" "$px" "$py")"
            ticks=$((ticks + 1))
            if [ $((r > want_r ? r - want_r : want_r - r)) -gt 60 ] ||
                [ $((g > want_g ? g - want_g : want_g - g)) -gt 60 ] ||
                [ $((b > want_b ? b - want_b : want_b - b)) -gt 60 ]; then
                off=$((off + 1))
            fi
        done
        echo "$off $ticks"
    }
}

# type_speed DIGITS: opens the speed dialog, types DIGITS and takes them with Entrée.
type_speed() {
    local under="$e2e_shots/under-speed.png"
    screenshot "$under" dialog vitini
    click_on panel vitini
    wait_for_change 5 "$under" "$prefix-typing.png" dialog vitini || return 1
    xdotool key --window "$e2e_main_window" $(echo "$1" | sed 's/./& /g')
    wait_for_idle 5 "$PIMO_PID"
    screenshot "$prefix-typed.png" dialog vitini
    xdotool key --window "$e2e_main_window" Return
    wait_for_same 5 "$under" "$e2e_shots/speed-gone.png" dialog vitini
}

on_screen() {
    # 80 m/s set by the vector's tip, as the reference for the panels; then 50 again.
    screenshot "$prefix-start-speed.png" panel vitini
    drag_vector 50 80
    wait_for_change 5 "$prefix-start-speed.png" "$prefix-80-tip.png" panel vitini || fail "the vector drag changed no panel"
    drag_vector 80 50
    wait_for_same 5 "$prefix-start-speed.png" "$prefix-50-tip.png" panel vitini || fail "the vector did not come back to 50 m/s"

    # Traced, the shots leave their whole path on the scene.
    click_on button Trace
    screenshot "$prefix-untraced-bar.png" statusbar
    drag_cannon 0 1
    wait_for_change 5 "$prefix-untraced-bar.png" "$prefix-5-bar.png" statusbar || fail "the cannon did not turn to 5°"
    local first second
    first=$(traced_reach first) || fail "the first shot did not end"
    echo "$screen: the dots of the shot at 50 m/s reach $first m from the muzzle"

    set_with_dialog vitini right 6 || fail "the speed dialog did not open, step and close"
    wait_for_same 5 "$prefix-80-tip.png" "$prefix-80.png" panel vitini || fail "after OK, the panels do not read 80 m/s"

    second=$(traced_reach second) || fail "the second shot did not end"
    echo "$screen: the dots of the shot at 80 m/s reach $second m from the muzzle"
    # Nearly level, the faster ball is in the air hardly longer and goes about 80/50 as far.
    [ "${first:-0}" -gt 100 ] && [ $((${second:-0} * 50)) -gt $((first * 80 * 9 / 10)) ] ||
        fail "the second shot reached $second m against $first m"

    screenshot "$prefix-no-dialog.png" dialog angini
    click_on panel angini
    wait_for_change 5 "$prefix-no-dialog.png" "$prefix-angle.png" dialog angini || fail "no angle dialog"
    click_on panel masseb
    wait_for_change 5 "$prefix-angle.png" "$prefix-mass.png" dialog masseb || fail "no mass dialog over the angle one"
    screenshot "$prefix-two-dialogs.png"
    click_on cancel masseb
    wait_for_same 5 "$prefix-angle.png" "$prefix-mass-closed.png" dialog angini ||
        fail "Annuler did not close the mass dialog alone"
    click_on closebox angini
    wait_for_same 5 "$prefix-no-dialog.png" "$prefix-angle-closed.png" dialog angini ||
        fail "the close box did not close the angle dialog"
    e2e_quitter=openedbutton

    # Typed on the keyboard, 75 m/s flies the third traced shot, in green.
    type_speed 75 || fail "75 typed in the speed dialog was not taken by Entrée"
    traced_reach third >/dev/null || fail "the third shot did not end"
    local off ticks
    read -r off ticks <<<"$(off_parabola 75 "0 128 0" "$prefix-third-screen.png")"
    echo "$screen: $((ticks - off)) of the $ticks ticks of 75 m/s at 5° show a green dot"
    [ "$ticks" -gt 10 ] && [ "$off" -eq 0 ] || fail "$off of $ticks ticks of 75 m/s show no green dot"
    read -r off ticks <<<"$(off_parabola 80 "0 128 0" "$prefix-third-screen.png")"
    [ "$off" -gt $((ticks / 2)) ] || fail "the green dots stand on the parabola of 80 m/s as well"
}

run_on_screens dialogs on_screen
