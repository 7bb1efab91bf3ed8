#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Pimo's Debian package as a school's administrator would, on a
# throw-away machine: builds it with scripts/package (lintian errors fail it),
# installs it with dpkg -i, validates the installed menu entry and metadata,
# starts the program from the menu entry's command under Xvfb, leaves it
# through "Quitter", then removes the package with dpkg -r and checks that
# nothing of it is left. Needs root; exits 77 (skipped) where it may not
# change the machine's packages.
# Usage: install_check.sh PACKAGE_SCRIPT BUILD_DIR APPLICATION_ID OUTPUT_DIR
set -euo pipefail

package_script="$1"
build="$2"
app_id="$3"
output="$4"
skip=77

if [ "$(id -u)" -ne 0 ] || ! command -v dpkg >/dev/null; then
    echo "SKIP: installing a package needs root and dpkg"
    exit $skip
fi
if dpkg-query -W -f='${Status}' pimo 2>/dev/null | grep -q 'ok installed'; then
    echo "SKIP: pimo is installed on this machine already; it is left alone"
    exit $skip
fi

mkdir -p "$output"
rm -f "$output"/*.png
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

work="$(mktemp -d)"
installed=false
children=()
cleanup() {
    kill "${children[@]}" 2>/dev/null || true
    if $installed; then dpkg -r pimo >/dev/null 2>&1 || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

echo "== Building the package"
deb="$("$package_script" "$build" | tail -n 1)"
echo "$deb: $(stat -c %s "$deb") bytes"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"

echo "== Installing it"
installed=true
if ! dpkg -i "$deb"; then
    echo "FAIL: dpkg -i did not install the package"
    exit 1
fi

desktop_entry="/usr/share/applications/$app_id.desktop"
metainfo="/usr/share/metainfo/$app_id.metainfo.xml"
for file in /usr/bin/pimo "$desktop_entry" "$metainfo" \
    "/usr/share/icons/hicolor/scalable/apps/$app_id.svg" /usr/share/doc/pimo/copyright; do
    [ -e "$file" ] || fail "$file is not installed"
done
for size in 16 32 48 64 128 256; do
    icon="/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] ||
        fail "$icon is missing or not $size x $size"
done
desktop-file-validate "$desktop_entry" || fail "desktop-file-validate rejects $desktop_entry"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
grep -qx 'Categories=Education;Science;Physics;' "$desktop_entry" || fail "not under Education"
grep -qx "Icon=$app_id" "$desktop_entry" || fail "the menu entry names another icon"
[ "$(man -w pimo 2>/dev/null)" = /usr/share/man/man1/pimo.1.gz ] || fail "man pimo finds no page"

echo "== Starting it from the menu entry's command"
# At 800 x 600 the layout is unscaled: "Quitter" is the last toolbar button.
width=800
height=600
quitter_x=348
button_y=22
command="$(sed -n 's/^Exec=//p' "$desktop_entry" | sed 's/ %[a-zA-Z]//g')"
display=":$(n=90; while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done; echo $n)"
Xvfb "$display" -screen 0 "${width}x${height}x24" -nolisten tcp >/dev/null 2>&1 &
children+=($!)
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# A home and a runtime folder of its own, to see that it writes nothing.
mkdir -m 700 "$work/home" "$work/runtime"
# The command is split into words as the desktop would.
# shellcheck disable=SC2086
(cd / && exec env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$work/home" \
    XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 $command) &
pimo=$!
children+=("$pimo")
if ! window=$(timeout 15 xdotool search --sync --onlyvisible --name '^Pimo$' | head -n 1); then
    fail "no window appeared"
else
    sleep 1.5
    # The size of the screenshot that the metadata refers to.
    import -window root "$output/installed-${width}x${height}.png"
    wm_class="$(xprop -id "$window" WM_CLASS | sed 's/.*= //')"
    startup_class="$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")"
    [[ "$wm_class" == *"\"$startup_class\""* ]] ||
        fail "window class $wm_class does not match the menu entry's $startup_class"
    xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (16 x 16)' || fail "the window has no icon"

    xdotool mousemove "$quitter_x" "$button_y" click 1
    if timeout 6 tail --pid="$pimo" -f /dev/null; then
        status=0
        wait "$pimo" || status=$?
        [ "$status" -eq 0 ] || fail "the program ended with status $status"
    else
        fail "still running 6 s after Quitter"
    fi
fi
leftovers="$(find "$work/home" "$work/runtime" -mindepth 1)"
[ -z "$leftovers" ] || fail "the program wrote files: $leftovers"

echo "== Removing it"
dpkg-query -L pimo >"$work/files"
dpkg -r pimo
installed=false
if dpkg-query -W -f='${Status}' pimo 2>/dev/null | grep -qv 'not-installed'; then
    fail "dpkg still knows pimo: $(dpkg-query -W -f='${Status}' pimo)"
fi
while read -r path; do
    if [ -d "$path" ] && [ ! -L "$path" ]; then
        # A folder may stay if another package owns it or still has files in it.
        if [ -z "$(ls -A "$path")" ] && ! dpkg-query -S "$path" >/dev/null 2>&1; then
            fail "empty folder $path was left"
        fi
    elif [ -e "$path" ] || [ -L "$path" ]; then
        fail "$path was left"
    fi
done <"$work/files"

if [ "$failures" -eq 0 ]; then
    echo "package: installed, started, quit and removed cleanly; screenshot in $output"
fi
exit $((failures > 0))
