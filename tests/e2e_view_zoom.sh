#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# The view menu's zoom in the real program under Xvfb, with real keys: Ctrl++ twice makes
# the window 150 % of the designed 1003 x 733 pixels, Esc ends it with exit code 0, and the
# next start opens at 150 % again. On a screen of 1920 pixels at a system scaling of 200 %
# the program starts at a zoom of its own instead of refusing.
set -u
binary=$(realpath "${1:?usage: e2e_view_zoom.sh <path-to-velmoraq>}")
phase=${2:-}
# shellcheck source=support/e2e.sh
source "$(dirname "$0")/support/e2e.sh"
require_tools Xvfb xdotool

# Each phase on a fresh screen of its own. The user's settings stay untouched: these runs keep
# theirs in a folder of their own, so the second start finds the zoom of the first.
if [ -z "$phase" ]; then
    XDG_CONFIG_HOME=$(mktemp -d)
    export XDG_CONFIG_HOME
    trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
    status=0
    echo "screen 2560x1600:"
    E2E_SCREEN=2560x1600 bash "$0" "$binary" zoom_with_keys || status=1
    E2E_SCREEN=2560x1600 bash "$0" "$binary" remembered || status=1
    echo "screen 1920x1080 at 200 %:"
    E2E_SCREEN=1920x1080 QT_SCALE_FACTOR=2 bash "$0" "$binary" scaled_screen || status=1
    exit $status
fi
run_inside_xvfb 100 bash "$0" "$binary" "$phase"

start() {
    start_program "$binary"
    # The screen check follows the window's appearance.
    sleep 0.5
    if xdotool search --onlyvisible --name '^Fehler$' >/dev/null; then
        fail "unexpected 'Fehler' message"
    fi
}

# Sets `width` and `height` to the window's size in pixels.
measure() {
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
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

zoom_with_keys() {
    start
    expect_zoom 100
    xdotool key ctrl+plus
    expect_zoom 125
    xdotool key ctrl+plus
    expect_zoom 150
    echo "ok: Ctrl++ twice, window ${width}x${height}"
    escape_ends_program
    echo "ok: Esc ended the program with 0"
}

remembered() {
    start
    expect_zoom 150
    echo "ok: the next start opens at 150 %, ${width}x${height}"
    xdotool key ctrl+0
    expect_zoom 100
    escape_ends_program
}

scaled_screen() {
    start
    measure
    if [ "$width" -gt 1920 ] || [ "$height" -gt 1080 ]; then
        fail "window ${width}x${height} larger than the screen"
    fi
    [ "$width" -ge 1003 ] || fail "window ${width}x${height} smaller than the design's pixels"
    echo "ok: started at system scaling 200 %, window ${width}x${height} device pixels"
    escape_ends_program
}

case $phase in
zoom_with_keys | remembered | scaled_screen) "$phase" ;;
*) fail "no phase '$phase'" ;;
esac
