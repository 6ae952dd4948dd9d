#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# "Selbst sortieren" in the real program under Xvfb, with real keys only: the favourable
# preset, "&Üben" → "&Selbst sortieren"; the pivot is chosen with the arrow keys and Enter, and
# the first pass is carried out by keys (Enter keeps a pointer, T exchanges, W goes on); Right
# pressed while the program plays up to the next choice is swallowed; one
# wrong key (Right: "unten weiter" where 1015 stops "unten") is refused with its reason and
# counted; Esc ends the program with exit code 0. What the window says is read through its
# accessibility tree (AT-SPI).
set -u
binary=${1:?usage: e2e_selbst.sh <path-to-velmoraq>}

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=support/e2e.sh
source "$here/support/e2e.sh"
require_tools Xvfb xdotool import dbus-run-session
require_accessibility
run_inside_xvfb 100 dbus-run-session -- bash "$0" "$binary"

start_accessibility_bus
home=$(mktemp -d)
trap 'kill "$bus" 2>/dev/null; rm -rf "$home"' EXIT

# Waits until the bar asks `question`, then presses `keys`.
answer() {
    local question=$1
    shift
    wait_until 20 shows_label "$question" || fail "the bar did not ask \"$question\""
    xdotool key "$@"
}

start_program env HOME="$home" XDG_CONFIG_HOME="$home/.config" "$binary"
wait_until 10 window_is_still || fail "the window did not settle after the start"

# "&Bearbeiten" → "&NeueDaten" → "&Günstige Daten"; "Sehr schnell"; "&Üben" → "&Selbst sortieren".
open_menu alt+b
xdotool key n g
wait_until 5 window_is_still || fail "the favourable numbers did not settle"
xdotool key ctrl+5
open_menu alt+Udiaeresis
xdotool key s

# The pivot: the selection starts on place 1; seven times Right is the middle, place 8.
wait_until 20 shows_label "Welcher Platz von 1 bis 15 wird das Pivot? Auswahl: Platz 1" ||
    fail "the exercise did not ask for the pivot"
xdotool key Right Right Right Right Right Right Right
wait_until 5 shows_label "Welcher Platz von 1 bis 15 wird das Pivot? Auswahl: Platz 8" ||
    fail "Right did not move the selection to place 8"
# At a slower tempo Right pressed at once after Enter comes while the program still plays the
# rows up to the next choice: it is swallowed, so the run neither pauses nor answers ahead.
xdotool key ctrl+3
xdotool key Return Right
wait_until 20 shows_label "‚unten' auf Platz 1: 1015, Pivot 1008. Weiter oder bleibt?" ||
    fail "Right pressed early held the run"
shows_label "Selbst sortiert: 1 Schritt, 0 Fehler" ||
    fail "Right pressed early counted: $(label_starting "Selbst sortiert")"
xdotool key ctrl+5

# "unten" stands on the 1015, which is not below the pivot: Right ("unten weiter") is wrong.
answer "‚unten' auf Platz 1: 1015, Pivot 1008. Weiter oder bleibt?" Right
wait_until 5 shows_label "‚unten' bleibt: 1015 ist nicht kleiner als das Pivot 1008." ||
    fail "the wrong key was not refused: $(label_starting "‚unten'")"
wait_until 5 shows_label "Selbst sortiert: 1 Schritt, 1 Fehler" ||
    fail "the wrong key was not counted: $(label_starting "Selbst sortiert")"
xdotool key Return

# The rest of the first pass: "oben" keeps the 1001, the two are exchanged, and the pass goes on.
answer "‚oben' auf Platz 15: 1001, Pivot 1008. Weiter oder bleibt?" Return
answer "‚unten' auf Platz 1, ‚oben' auf Platz 15. Tauschen?" t
answer "‚unten' auf Platz 2, ‚oben' auf Platz 14. Weiter aufteilen?" w
wait_until 20 shows_label "‚unten' auf Platz 2: 1014, Pivot 1008. Weiter oder bleibt?" ||
    fail "the second pass did not begin"
shows_label "Selbst sortiert: 5 Schritte, 1 Fehler" ||
    fail "the score after the first pass is \"$(label_starting "Selbst sortiert")\""

escape_ends_program
echo "PASS: the first pass carried out by keys, one wrong key refused: 5 Schritte, 1 Fehler"
