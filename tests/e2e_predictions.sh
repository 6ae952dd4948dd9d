#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# "Vorhersagen" in the real program under Xvfb, with real keys only: "&Üben" → "&Vorhersagen"
# on, and in "&Fragen zu" every kind off but the two pointer questions; the favourable preset,
# "&Sortieren"; the first question "Wo bleibt ‚unten' stehen?" is answered with the arrow keys
# and Enter, right, the next one wrong; the band shows "1 von 2"; Esc ends the program with exit
# code 0. What the window says is read through its accessibility tree (AT-SPI).
set -u
binary=${1:?usage: e2e_predictions.sh <path-to-velmoraq>}

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=support/e2e.sh
source "$here/support/e2e.sh"
require_tools Xvfb xdotool import dbus-run-session
require_accessibility
run_inside_xvfb 100 dbus-run-session -- bash "$0" "$binary"

start_accessibility_bus
home=$(mktemp -d)
trap 'kill "$bus" 2>/dev/null; rm -rf "$home"' EXIT


start_program env HOME="$home" XDG_CONFIG_HOME="$home/.config" "$binary"
wait_until 10 window_is_still || fail "the window did not settle after the start"

# Alt+Ü opens "&Üben"; V checks "&Vorhersagen", and F opens "&Fragen zu", where T, P, W and R
# uncheck the depth, the pivot, the swap and the ranges. Each check closes the menu.
open_menu alt+Udiaeresis
xdotool key v
for kind in t p w r; do
    wait_until 5 window_is_still || fail "the menu did not close"
    open_menu alt+Udiaeresis
    xdotool key f
    sleep 0.3
    xdotool key "$kind"
done
wait_until 5 window_is_still || fail "the menu did not close after the last kind"

# "&Bearbeiten" → "&NeueDaten" → "&Günstige Daten"; "Sehr schnell", then "&Sortieren".
open_menu alt+b
xdotool key n g
wait_until 5 window_is_still || fail "the favourable numbers did not settle"
xdotool key ctrl+5 alt+s
wait_until 20 shows_label "Wo bleibt ‚unten' stehen?" ||
    fail "the run did not ask \"Wo bleibt ‚unten' stehen?\""
shows_label "Vorhersagen: 0 von 0 richtig" || fail "no score beside the question"

# The selection starts on place 1, where the 1015 stops "unten": right, left, Enter.
xdotool key Right
wait_until 5 shows_label "Auswahl: Platz 2" || fail "Right did not move the selection"
xdotool key Left
wait_until 5 shows_label "Auswahl: Platz 1" || fail "Left did not move the selection back"
xdotool key Return
wait_until 10 shows_label "Vorhersagen: 1 von 1 richtig" || fail "the right answer was not counted"

# Next "oben", which stops on the 1001 at place 15, where the selection starts: Left, Enter.
wait_until 10 shows_label "Wo bleibt ‚oben' stehen?" ||
    fail "the run did not ask \"Wo bleibt ‚oben' stehen?\""
xdotool key Left Return
wait_until 5 shows_label "Vorhersagen: 1 von 2 richtig" ||
    fail "the wrong answer was not counted: $(label_starting "Vorhersagen")"
explained=$(label_starting "Falsch:")
[ "$explained" = "Falsch: ‚oben' bleibt bei Platz 15 stehen, denn 1001 ist nicht größer als das Pivot 1008." ] ||
    fail "the explanation is \"$explained\""

escape_ends_program
echo "PASS: asked about both pointers, answered with keys, one right and one wrong: 1 von 2"
