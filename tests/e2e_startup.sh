#!/usr/bin/env bash
# The real binary in a real window under Xvfb: the window appears on a wide enough
# screen and Esc ends it with exit code 0; a screen of 1023 pixels gets the "Fehler"
# message, and answering it ends the program.
set -uo pipefail
binary=$(realpath "$1")
source "$(dirname "$0")/support/e2e.sh"
require_tools xvfb-run xdotool

session() { # width, then the steps to run on that screen
    local width=$1
    shift
    xvfb-run -a -s "-screen 0 ${width}x1024x24" bash -c "$(declare -f); $*" 2>&1
}

# Waits for a window whose name matches, prints its id.
wait_for_window() {
    timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1
}

# Waits up to 10 s for the program to end; sets `code` to its exit code.
wait_for_end() {
    local pid=$1
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -9 "$pid"
        code="still running"
        return
    fi
    wait "$pid"
    code=$?
}

wide_screen() {
    "$binary" &
    pid=$!
    window=$(wait_for_window '^Velmoraq Version 2\.1$')
    [ -n "$window" ] || { echo "FAIL: no window 'Velmoraq Version 2.1'"; kill -9 $pid; exit 1; }
    if xdotool search --onlyvisible --name '^Fehler$' >/dev/null; then
        echo "FAIL: unexpected 'Fehler' message"
        exit 1
    fi
    xdotool windowfocus --sync "$window"
    xdotool key Escape
    wait_for_end $pid
    [ "$code" = 0 ] || { echo "FAIL: Esc gave '$code', expected exit code 0"; exit 1; }
    echo "ok: window shown, Esc ended it with 0"
}

narrow_screen() {
    "$binary" &
    pid=$!
    box=$(wait_for_window '^Fehler$')
    [ -n "$box" ] || { echo "FAIL: no 'Fehler' message"; kill -9 $pid; exit 1; }
    xdotool windowfocus --sync "$box"
    xdotool key Return
    wait_for_end $pid
    [ "$code" = 0 ] || { echo "FAIL: after the message: '$code', expected exit code 0"; exit 1; }
    echo "ok: 'Fehler' shown, program ended with 0"
}

export binary
status=0
for width in 1280 1024; do
    echo "screen $width:"
    session "$width" wide_screen || status=1
done
echo "screen 1023:"
session 1023 narrow_screen || status=1
exit $status
