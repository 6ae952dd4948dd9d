#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# Steers a run of the real program with the mouse and keys on the steering band under Xvfb:
# while the run is paused, a click on "Nächster Schritt" carries out one marking; a click on
# the timeline and Home show the first marking, Right on the timeline is still the menu's
# step, End returns to the present; "Bis zum Ende" and Left after the end show the past.
set -u
binary=${1:?usage: e2e_steering_band.sh <path-to-velmoraq>}

# shellcheck source=support/e2e.sh
source "$(dirname "$0")/support/e2e.sh"
require_tools Xvfb xdotool import convert
inside_xvfb "$binary"

# Places in the window at 100 %, in pixels: the band lies 700 to 726 below the window's top
# (menu bar included); its buttons start at 12, 41, 70 and 99, 23 pixels wide; the timeline
# runs from 134 to 804.
band_y=713
next_x=81
end_x=110
timeline_x=470

title() {
    xdotool getwindowname "$window"
}

# True when the window title ends with the pattern.
title_says() {
    [[ "$(title)" =~ $1$ ]]
}

click_at() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

# True when the window no longer looks as in the shot taken before.
changed_since_shot() {
    ! import -window "$window" png:- 2>/dev/null | cmp -s - "$shot"
}

# The marking counted in "Rückblick: Schritt N von M", or nothing.
shown_step() {
    sed -nE 's/.*Rückblick: Schritt ([0-9]+) von [0-9]+$/\1/p' <<<"$(title)"
}

home=$(mktemp -d)
shot=$home/before.png
trap 'rm -rf "$home"' EXIT
start_program env HOME="$home" XDG_CONFIG_HOME="$home/.config" "$binary"
wait_until 10 window_is_still || fail "the window did not settle after the start"

# "&Bearbeiten" → "&NeueDaten" → "&Günstige Daten", then "&Sortieren" and Space.
open_menu alt+b
xdotool key n g
wait_until 5 window_is_still || fail "the favourable numbers did not settle"
xdotool key alt+s
sleep 2
xdotool key space
wait_until 5 title_says " – Angehalten" || fail "Space did not pause the run: $(title)"
wait_until 5 window_is_still || fail "the paused run did not stand still"

import -window "$window" "$shot"
click_at "$next_x" "$band_y"
wait_until 5 changed_since_shot ||
    fail "a click on Nächster Schritt changed nothing"
wait_until 5 window_is_still || fail "the step did not come to rest"
title_says " – Angehalten" || fail "after one step the run is not paused: $(title)"

click_at "$timeline_x" "$band_y"
wait_until 5 title_says "Rückblick: Schritt [0-9]+ von [0-9]+" ||
    fail "a click on the timeline showed no earlier marking: $(title)"
xdotool key Home
wait_until 5 title_says "Rückblick: Schritt 1 von [0-9]+" ||
    fail "Home on the timeline did not show the first marking: $(title)"
xdotool key Right
wait_until 5 title_says "Rückblick: Schritt 2 von [0-9]+" ||
    fail "Right on the timeline was not the menu's step: $(title)"
xdotool key End
wait_until 5 title_says " – Angehalten" || fail "End on the timeline did not return: $(title)"

click_at "$end_x" "$band_y"
wait_until 10 title_says "Version [0-9.]+" || fail "Bis zum Ende did not end the run: $(title)"
xdotool key Left
wait_until 5 title_says "Rückblick: Schritt [0-9]+ von [0-9]+" ||
    fail "Left after the end showed no earlier marking: $(title)"
step=$(shown_step)
xdotool key Left
wait_until 5 title_says "Rückblick: Schritt $((step - 1)) von [0-9]+" ||
    fail "a second Left after the end did not go back one more marking: $(title)"
xdotool key space
wait_until 5 title_says "Version [0-9.]+" || fail "Space after the end did not return: $(title)"

escape_ends_program
echo "PASS: stepped with the button, Home, Right and End on the timeline, reviewed after the end"
