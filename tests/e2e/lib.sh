# Helpers for driving the real program under Xvfb, for the end-to-end
# scenarios and the benchmarks. Source this file; it needs Xvfb, xdotool and
# ImageMagick. Every process started here is ended when the script exits.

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

# start_xvfb WIDTH HEIGHT: starts an Xvfb screen of that size on a display
# number the server picks itself, exports DISPLAY and sets XVFB_PID; fails
# when the server does not come up within 10 s.
start_xvfb() {
    local number_file
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$1x$2x24" -nolisten tcp 3>"$number_file" 2>/dev/null &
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
