#!/usr/bin/env bash
# The view menu's zoom in the real program under Xvfb, with real keys: Ctrl++ twice makes
# the window 150 % of the designed 1003 x 733 pixels, Esc ends it with exit code 0, and the
# next start opens at 150 % again. On a screen of 1920 pixels at a system scaling of 200 %
# the program starts at a zoom of its own instead of refusing.
set -uo pipefail
binary=$(realpath "${1:?usage: e2e_view_zoom.sh <path-to-velmoraq>}")

# The user's settings stay untouched: these runs keep theirs in a folder of their own.
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config binary

session() { # screen size, then the steps to run on that screen
    local size=$1
    shift
    timeout 100 xvfb-run -a -s "-screen 0 ${size}x24" bash -c "$(declare -f); $*" 2>&1
}

fail() {
    echo "FAIL: $*"
    kill -9 "$pid" 2>/dev/null
    exit 1
}

start() {
    "$binary" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Velmoraq Version 2\.1$' |
        head -n 1)
    [ -n "$window" ] || fail "no window 'Velmoraq Version 2.1'"
    # The screen check follows the window's appearance.
    sleep 0.5
    if xdotool search --onlyvisible --name '^Fehler$' >/dev/null; then
        fail "unexpected 'Fehler' message"
    fi
    xdotool windowfocus --sync "$window" || fail "the window did not take the focus"
}

# Sets `width` and `height` to the window's size in pixels.
measure() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    width=$WIDTH
    height=$HEIGHT
}

# Fails unless the window is `percent` % of 1003 x 733, within 2 pixels.
expect_zoom() {
    local percent=$1 w h
    for _ in $(seq 1 20); do
        measure
        w=$((width * 200 - 1003 * percent * 2))
        h=$((height * 200 - 733 * percent * 2))
        [ "${w#-}" -le 400 ] && [ "${h#-}" -le 400 ] && return 0
        sleep 0.1
    done
    fail "window ${width}x${height}, expected $percent % of 1003x733"
}

escape_ends() {
    xdotool key Escape
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "still running after Esc"
    wait "$pid"
    local code=$?
    [ "$code" = 0 ] || fail "Esc gave exit code $code, expected 0"
}

zoom_with_keys() {
    start
    expect_zoom 100
    xdotool key ctrl+plus
    sleep 0.3
    xdotool key ctrl+plus
    expect_zoom 150
    echo "ok: Ctrl++ twice, window ${width}x${height}"
    escape_ends
    echo "ok: Esc ended the program with 0"
}

remembered() {
    start
    expect_zoom 150
    echo "ok: the next start opens at 150 %, ${width}x${height}"
    xdotool key ctrl+0
    expect_zoom 100
    escape_ends
}

scaled_screen() {
    start
    measure
    [ "$width" -le 1920 ] && [ "$height" -le 1080 ] ||
        fail "window ${width}x${height} larger than the screen"
    [ "$width" -ge 1003 ] || fail "window ${width}x${height} smaller than the design's pixels"
    echo "ok: started at system scaling 200 %, window ${width}x${height} device pixels"
    escape_ends
}

status=0
echo "screen 2560x1600:"
session 2560x1600 zoom_with_keys || status=1
session 2560x1600 remembered || status=1
echo "screen 1920x1080 at 200 %:"
QT_SCALE_FACTOR=2 session 1920x1080 scaled_screen || status=1
exit $status
