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
require_tools Xvfb xdotool import convert compare
run_inside_xvfb 100 bash "$0" "$binary"


shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

# The window above the steering band, which says "Rückblick" where the listing looks the same.
shoot() {
    import -window "$window" -crop 1003x700+0+0 +repage "$shots/$1.png" 2>/dev/null
}

# Pixels that differ between two shots.
differ() {
    compare -metric AE "$shots/$1.png" "$shots/$2.png" null: 2>&1 | cut -d' ' -f1
}

highlighted() {
    highlighted_rows "$shots/$1.png"
}

# True when a new shot `name` differs from the shot `from`.
changed() {
    shoot "$2"
    [ "$(differ "$1" "$2")" != 0 ]
}

# True when a new shot `name` is the same as the shot `from`.
same_as() {
    shoot "$2"
    [ "$(differ "$1" "$2")" = 0 ]
}

# True when a run has highlighted one listing row.
row_highlighted() {
    shoot running
    [ "$(highlighted running | wc -w)" -eq 1 ]
}

start_program "$binary"
wait_until 10 window_is_still || fail "the window did not settle after the start"

xdotool key alt+s
wait_until 10 row_highlighted || fail "alt+s highlighted no listing row within 10 s"
xdotool key space
wait_until 5 window_is_still || fail "the run did not stand still after Space"
shoot paused
rows_paused=$(highlighted paused)
[ "$(wc -w <<<"$rows_paused")" -eq 1 ] || fail "paused with highlighted rows at: '$rows_paused'"
sleep 3
shoot still
[ "$(differ paused still)" = 0 ] || fail "the window changed while paused"

xdotool key Right
wait_until 5 changed paused stepped || fail "Right changed nothing within 5 s"
wait_until 5 window_is_still || fail "the step did not come to rest"
shoot stepped
rows_stepped=$(highlighted stepped)
[ "$(wc -w <<<"$rows_stepped")" -eq 1 ] ||
    fail "after Right, highlighted rows at: '$rows_stepped'"
sleep 1.5
shoot stepped_still
[ "$(differ stepped stepped_still)" = 0 ] || fail "the run went on after one step"

xdotool key Left
wait_until 5 same_as paused back || fail "Left did not show the previous marking again"

xdotool key space
wait_until 5 changed stepped resumed || fail "the run did not go on after Space"
kill -0 "$pid" 2>/dev/null || fail "the program ended before Esc"

escape_ends_program
echo "PASS: paused at row top $rows_paused, stepped to $rows_stepped, back and resumed;" \
    "Esc ended the program with exit code 0"
