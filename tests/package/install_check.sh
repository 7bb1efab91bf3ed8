#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pimo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Pimo's Debian package as a school's administrator would, on a
# throw-away machine: builds it Debian's way with scripts/package (a lintian
# error or warning fails it), installs it with dpkg -i, validates the
# installed menu entry, metadata and copyright file, starts the program from
# the menu entry's command under Xvfb at 1024 x 768 and on a 3840 x 2160
# projector, screenshots it there for whoever publishes screenshots, leaves it
# through "Quitter", then removes the package with dpkg -r and checks that
# nothing of it is left. Needs root; exits 77 (skipped) where it may not
# change the machine's packages.
# Usage: install_check.sh PACKAGE_SCRIPT LAYOUT_PROBE APPLICATION_ID OUTPUT_DIR SCREENSHOT_DIR
set -euo pipefail

package_script="$1"
probe="$2"
app_id="$3"
output="$4"
screenshots="$5"
skip=77

if [ "$(id -u)" -ne 0 ] || ! command -v dpkg >/dev/null; then
    echo "SKIP: installing a package needs root and dpkg"
    exit $skip
fi
if dpkg-query -W -f='${Status}' pimo 2>/dev/null | grep -q 'ok installed'; then
    echo "SKIP: pimo is installed on this machine already; it is left alone"
    exit $skip
fi

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

mkdir -p "$output" "$screenshots"
work="$(mktemp -d)"
installed=false
cleanup() {
    e2e_end_children
    if $installed; then dpkg -r pimo >/dev/null 2>&1 || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

echo "== Building the package"
deb="$(PIMO_PACKAGE_BUILD_DIR="$output" "$package_script" | tail -n 1)"
version="$(dpkg-deb -f "$deb" Version)"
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
copyright=/usr/share/doc/pimo/copyright
for file in /usr/bin/pimo "$desktop_entry" "$metainfo" \
    "/usr/share/icons/hicolor/scalable/apps/$app_id.svg" "$copyright" \
    /usr/share/doc/pimo/changelog.gz; do
    [ -e "$file" ] || fail "$file is not installed"
done
# The printing plugin, which the program loads at the first print from its library folder.
compgen -G '/usr/lib/*/pimo/libpimo_printing.so' >/dev/null || fail "the printing plugin is not installed"
for size in 16 32 48 64 128 256; do
    icon="/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] ||
        fail "$icon is missing or not $size x $size"
done
desktop-file-validate "$desktop_entry" || fail "desktop-file-validate rejects $desktop_entry"
grep -qx 'Categories=Education;Physics;' "$desktop_entry" || fail "not under Education alone"
grep -qx "Icon=$app_id" "$desktop_entry" || fail "the menu entry names another icon"
[ "$(LANG=C man -w pimo 2>/dev/null)" = /usr/share/man/man1/pimo.1.gz ] || fail "man pimo finds no English page"
# man shows the French one under a French locale, which a build machine may lack.
[ -e /usr/share/man/fr/man1/pimo.1.gz ] || fail "no French manual page"

# Nothing but infos: an error, a warning or a pedantic finding fails.
findings="$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1)" ||
    fail "appstreamcli rejects $metainfo"
echo "$findings"
! grep -q '^[EWP]:' <<<"$findings" || fail "appstreamcli finds more than infos in $metainfo"
grep -q "<release version=\"$version\" date=\"" "$metainfo" ||
    fail "the metadata lacks the release of version $version"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    fail "the metadata names another licence"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" ||
    fail "$copyright is not in the machine-readable format"
grep -qx 'License: GPL-3.0-or-later' "$copyright" || fail "$copyright names another licence"
zgrep -q 'GPL-3.0-or-later' /usr/share/man/man1/pimo.1.gz || fail "the manual page names no licence"

echo "== Starting it from the menu entry's command"
command="$(sed -n 's/^Exec=//p' "$desktop_entry" | sed 's/ %[a-zA-Z]//g')"
startup_class="$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")"
# A home and a runtime folder of its own, to see that it writes nothing.
mkdir -m 700 "$work/home" "$work/runtime"

# start_installed WIDTH HEIGHT: the installed program on a private screen of
# that size, as the desktop starts it; screenshots it once it is shown and
# idle, checks its window, then leaves it through "Quitter".
start_installed() {
    screen="$1x$2"
    start_xvfb "$1" "$2" || { fail "no screen"; return; }
    load_layout "$probe" "$1" "$2" || { fail "no layout"; stop_xvfb; return; }
    # The command is split into words as the desktop would.
    # shellcheck disable=SC2086
    (cd / && exec env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$work/home" \
        XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 $command) >"$output/pimo-$screen.log" 2>&1 &
    PIMO_PID=$!
    e2e_children+=("$PIMO_PID")
    local window
    if ! window=$(wait_for_window Pimo 15 "$PIMO_PID") || ! wait_for_first_frame 10 ||
        ! wait_for_idle 10 "$PIMO_PID"; then
        fail "no window, or no first frame, within 15 s"
        cat "$output/pimo-$screen.log"
        stop_xvfb
        return
    fi
    screenshot "$screenshots/pimo-$screen.png"

    local wm_class
    wm_class="$(xprop -id "$window" WM_CLASS | sed 's/.*= //')"
    [[ "$wm_class" == *"\"$startup_class\""* ]] ||
        fail "window class $wm_class does not match the menu entry's $startup_class"
    # Read whole: grep -q would leave xprop writing into a closed pipe.
    local icons
    icons="$(xprop -id "$window" _NET_WM_ICON)"
    grep -q 'Icon (16 x 16)' <<<"$icons" || fail "the window has no icon"

    quit_program 6 || fail "did not quit cleanly"
    stop_xvfb
}
start_installed 1024 768
start_installed 3840 2160
screen=""

echo "== The package's autopkgtest on the installed program"
mkdir "$work/smoke"
(cd "$work" && AUTOPKGTEST_TMP="$work/smoke" "$(dirname "$package_script")/../debian/tests/smoke") ||
    fail "debian/tests/smoke failed"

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

if [ "$e2e_failures" -eq 0 ]; then
    echo "package: installed, started, quit and removed cleanly; screenshots in $screenshots"
fi
exit $((e2e_failures > 0))
