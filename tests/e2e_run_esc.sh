#!/usr/bin/env bash
# Starts a traced run in the real program under Xvfb, presses Esc in the middle of it and
# expects the program to end at once with exit code 0.
set -u
binary=${1:?usage: e2e_run_esc.sh <path-to-velmoraq>}

source "$(dirname "$0")/support/e2e_tools.sh"
require_tools xvfb-run xdotool import convert

if [ -z "${E2E_INSIDE_XVFB:-}" ]; then
    E2E_INSIDE_XVFB=1 timeout 90 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$binary"
    status=$?
    [ "$status" -eq 124 ] && echo "FAIL: timed out after 90 s"
    exit "$status"
fi

fail() {
    echo "FAIL: $*"
    kill "$pid" 2>/dev/null
    exit 1
}

# Pixels of the window in the yellow of the current range: a run colours its cells so.
yellow_pixels() {
    import -window "$window" png:- 2>/dev/null |
        convert png:- -fill black +opaque "#FFFF00" -fill white -opaque "#FFFF00" \
            -format "%[fx:round(mean*w*h)]" info:
}

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
"$binary" &
pid=$!

window=$(timeout 20 xdotool search --sync --name "Velmoraq Version 2.1" | head -n 1)
[ -n "$window" ] || fail "the window did not appear within 20 s"
timeout 10 xdotool windowfocus --sync "$window" || fail "the window did not take the focus"
sleep 1
before=$(yellow_pixels)

xdotool key alt+s
sleep 3
during=$(yellow_pixels)
kill -0 "$pid" 2>/dev/null || fail "the program ended before Esc"
[ "$during" -gt $((before + 5000)) ] ||
    fail "no run in progress after alt+s (yellow pixels: $before before, $during during)"

xdotool key Escape
for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program still runs 5 s after Esc"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit code $status after Esc"; exit 1; }
echo "PASS: Esc ended the running trace with exit code 0 (yellow pixels $before before, $during during)"
