#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# The window "Aufrufe" in the real program under Xvfb, driven by real keys: Ctrl+Shift+A opens
# it, a run highlights its current call in yellow, the same keys close it from within the
# window, "Ab&lauf" → "&Aufrufe" opens it again, and Esc in the main window still ends the
# program with exit code 0.
set -u
binary=${1:?usage: e2e_calls_window.sh <path-to-velmoraq>}

# shellcheck source=support/e2e.sh
source "$(dirname "$0")/support/e2e.sh"
require_tools xvfb-run xdotool import convert
run_inside_xvfb 90 bash "$0" "$binary"


visible_calls_window() {
    xdotool search --onlyvisible --name '^Aufrufe$' 2>/dev/null | head -n 1
}

# Waits up to 5 s until the window "Aufrufe" is shown (yes) or gone (no).
wait_calls_window() {
    for _ in $(seq 1 50); do
        if [ "$1" = yes ] && [ -n "$(visible_calls_window)" ]; then return 0; fi
        if [ "$1" = no ] && [ -z "$(visible_calls_window)" ]; then return 0; fi
        sleep 0.1
    done
    return 1
}

# Pixels of a window in the yellow of the current call.
yellow_pixels() {
    import -window "$1" png:- 2>/dev/null |
        convert png:- -fill black +opaque "#FFFF00" -fill white -opaque "#FFFF00" \
            -format "%[fx:round(mean*w*h)]" info:
}

# True when the run highlights its current call: `running` well above `idle`.
call_highlighted() {
    running=$(yellow_pixels "$calls")
    [ "$running" -gt $((idle + 500)) ]
}

start_program "$binary"
wait_until 10 window_is_still || fail "the window did not settle after the start"
[ -z "$(visible_calls_window)" ] || fail "the window \"Aufrufe\" is open at the start"

xdotool key ctrl+shift+a
wait_calls_window yes || fail "Ctrl+Shift+A did not open the window \"Aufrufe\""
calls=$(visible_calls_window)
idle=$(yellow_pixels "$calls")

timeout 10 xdotool windowfocus --sync "$window" || fail "the main window did not take the focus back"
xdotool key alt+s
wait_until 10 call_highlighted ||
    fail "no current call highlighted during the run (yellow pixels: $idle before, $running during)"

timeout 10 xdotool windowfocus --sync "$calls" || fail "the window \"Aufrufe\" did not take the focus"
xdotool key ctrl+shift+a
wait_calls_window no || fail "Ctrl+Shift+A in the window \"Aufrufe\" did not close it"

timeout 10 xdotool windowfocus --sync "$window" || fail "the main window did not take the focus back"
open_menu alt+l
xdotool key a
wait_calls_window yes || fail "Ab&lauf → &Aufrufe did not open the window again"

timeout 10 xdotool windowfocus --sync "$window" || fail "the main window did not take the focus back"
escape_ends_program
echo "PASS: the window \"Aufrufe\" opens and closes by keys and shows the current call" \
    "(yellow pixels $idle before the run, $running during it)"
