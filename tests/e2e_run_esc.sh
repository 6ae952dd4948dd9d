#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a traced run in the real program under Xvfb, presses Esc in the middle of it and
# expects the program to end at once with exit code 0.
set -u
binary=${1:?usage: e2e_run_esc.sh <path-to-velmoraq>}
# shellcheck source=support/e2e.sh
source "$(dirname "$0")/support/e2e.sh"
require_tools Xvfb xdotool import convert
inside_xvfb "$binary"

# Pixels of the window in the yellow of the current range: a run colours its cells so.
yellow_pixels() {
    import -window "$window" png:- 2>/dev/null |
        convert png:- -fill black +opaque "#FFFF00" -fill white -opaque "#FFFF00" \
            -format "%[fx:round(mean*w*h)]" info:
}

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
# True when the run colours its range: `during` is well above `before`.
run_shown() {
    during=$(yellow_pixels)
    [ "$during" -gt $((before + 5000)) ]
}

start_program "$binary"
wait_until 10 window_is_still || fail "the window did not settle after the start"
before=$(yellow_pixels)

xdotool key alt+s
wait_until 10 run_shown ||
    fail "no run in progress after alt+s (yellow pixels: $before before, $during during)"
kill -0 "$pid" 2>/dev/null || fail "the program ended before Esc"

escape_ends_program
echo "PASS: Esc ended the running trace with exit code 0 (yellow pixels $before before, $during during)"
