#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# Steers a traced run of the real program with real keys under Xvfb: Space pauses it and the
# listing stands still for 3 s, Right carries out exactly one marking, Left shows the previous
# marking again, Space resumes the run, and Esc ends the program with exit code 0.
set -u
binary=${1:?usage: e2e_run_control.sh <path-to-velmoraq>}

# shellcheck source=support/e2e.sh
source "$(dirname "$0")/support/e2e.sh"
require_tools xvfb-run xdotool import convert compare
run_inside_xvfb 100 bash "$0" "$binary"


shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

shoot() {
    import -window "$window" "$shots/$1.png" 2>/dev/null
}

# Pixels that differ between two shots.
differ() {
    compare -metric AE "$shots/$1.png" "$shots/$2.png" null: 2>&1 | cut -d' ' -f1
}

# Tops of the highlighted listing rows in a shot: yellow runs in a one-pixel strip at the left
# edge of the code column, below the element row.
highlighted() {
    convert "$shots/$1.png" -crop 1x600+72+130 +repage -fill black +opaque "#FFFF00" \
        -fill white -opaque "#FFFF00" txt:- |
        awk -F'[,:]' '/#FFFFFF/ { y = $2; if (y != last + 1) printf "%d ", y + 130; last = y }'
}

# Waits up to `seconds` for the window to differ from a shot; the new shot is `name`.
wait_for_change() {
    local from=$1 name=$2 seconds=$3
    for _ in $(seq 1 $((seconds * 10))); do
        shoot "$name"
        [ "$(differ "$from" "$name")" != 0 ] && return 0
        sleep 0.1
    done
    return 1
}

start_program "$binary"
sleep 1

xdotool key alt+s
sleep 2.5
xdotool key space
sleep 0.5
shoot paused
rows_paused=$(highlighted paused)
[ "$(wc -w <<<"$rows_paused")" -eq 1 ] || fail "paused with highlighted rows at: '$rows_paused'"
sleep 3
shoot still
[ "$(differ paused still)" = 0 ] || fail "the window changed while paused"

xdotool key Right
wait_for_change paused stepped 5 || fail "Right changed nothing within 5 s"
sleep 0.5
shoot stepped
rows_stepped=$(highlighted stepped)
[ "$(wc -w <<<"$rows_stepped")" -eq 1 ] ||
    fail "after Right, highlighted rows at: '$rows_stepped'"
sleep 1.5
shoot stepped_still
[ "$(differ stepped stepped_still)" = 0 ] || fail "the run went on after one step"

xdotool key Left
sleep 0.5
shoot back
[ "$(differ paused back)" = 0 ] || fail "Left did not show the previous marking again"

xdotool key space
sleep 2.5
shoot resumed
[ "$(differ stepped resumed)" != 0 ] || fail "the run did not go on after Space"
kill -0 "$pid" 2>/dev/null || fail "the program ended before Esc"

escape_ends_program
echo "PASS: paused at row top $rows_paused, stepped to $rows_stepped, back and resumed;" \
    "Esc ended the program with exit code 0"
