#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# The window "Versuchsreihe" in the real program under Xvfb, with real keys only: Ctrl+Shift+V
# opens it; its own choices (Mitte and Erstes Element on random rows of 5 to 100 numbers,
# 100 rows each) are started with Alt+S; the table fills (its state line, read through the
# accessibility tree, says so); Alt+B saves the table as CSV, the name typed into the file
# dialog; Alt+F finds the worst row for "Mitte" and Alt+H puts it into the main window's cells;
# Esc closes the window, and Esc in the main window ends the program with exit code 0.
set -u
binary=${1:?usage: e2e_series_window.sh <path-to-velmoraq>}

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=support/e2e.sh
source "$here/support/e2e.sh"
require_tools Xvfb xdotool import dbus-run-session
require_accessibility
run_inside_xvfb 110 dbus-run-session -- bash "$0" "$binary"

start_accessibility_bus
home=$(mktemp -d)
trap 'kill "$bus" 2>/dev/null; rm -rf "$home"' EXIT

csv_written() {
    [ -s "$home/reihe.csv" ]
}

start_program env HOME="$home" XDG_CONFIG_HOME="$home/.config" "$binary"
wait_until 10 window_is_still || fail "the window did not settle after the start"

xdotool key ctrl+shift+v
series=$(wait_for_window '^Versuchsreihe$')
[ -n "$series" ] || fail "Ctrl+Shift+V opened no window \"Versuchsreihe\""
timeout 10 xdotool windowfocus --sync "$series" || fail "the series window did not take the focus"
wait_until 10 window_is_still "$series" || fail "the series window did not settle"

xdotool key alt+s
state=""
for _ in $(seq 1 60); do
    state=$(label_starting "Fertig: ")
    [ -n "$state" ] && break
    sleep 0.5
done
[[ "$state" == "Fertig: 12 Zeilen der Tabelle, Saat "*", 100 Zeilen je Größe." ]] ||
    fail "the series did not finish with 12 lines: \"$state\""

xdotool key alt+b
dialog=$(wait_for_window '^Tabelle der Versuchsreihe speichern$')
[ -n "$dialog" ] || fail "Alt+B opened no save dialog"
timeout 10 xdotool windowfocus --sync "$dialog" || fail "the save dialog did not take the focus"
xdotool key ctrl+a
xdotool type --delay 20 "$home/reihe.csv"
xdotool key Return
wait_until 10 csv_written || fail "the CSV file was not written"
header=$(head -n 1 "$home/reihe.csv" | tr -d '\r')
[ "$header" = $'\xEF\xBB\xBF'"Pivot;Art;n;Zeilen;Vergleiche min;Vergleiche Median;Vergleiche Mittel;Vergleiche max;Tausche min;Tausche Median;Tausche Mittel;Tausche max;Aufrufe min;Aufrufe Median;Aufrufe Mittel;Aufrufe max;Tiefe min;Tiefe Median;Tiefe Mittel;Tiefe max" ] ||
    fail "the CSV file begins with \"$header\""
lines=$(wc -l <"$home/reihe.csv")
[ "$lines" -eq 13 ] || fail "the CSV file has $lines lines, not a header and 12"
grep -q $'^erstes;zufall;100;100;' "$home/reihe.csv" || fail "no line for erstes, zufall, n = 100"

# Alt+F searches the worst row for "Mitte" at n = 15; Alt+H puts it into the main window's
# cells, which then show its numbers from left to right.
timeout 10 xdotool windowfocus --sync "$series" || fail "the series window lost its place"
xdotool key alt+f
found=""
for _ in $(seq 1 60); do
    found=$(label_starting "Mitte, n = 15: " | head -n 1)
    [ -n "$found" ] && break
    sleep 0.5
done
read -r -a numbers <<<"${found#Mitte, n = 15: }"
[ "${#numbers[@]}" -eq 15 ] || fail "the search showed no row of 15 numbers: \"$found\""
xdotool key alt+h
cell_text() {
    /usr/bin/python3 "$here/support/accessible.py" label Velmoraq "Zahl $1" 2>/dev/null
}
taken_over() {
    local place
    for place in $(seq 1 15); do
        [ "$(cell_text "$place")" = "${numbers[place - 1]}" ] || return 1
    done
}
wait_until 20 taken_over || fail "the cells do not show the row ${numbers[*]}"

xdotool key Escape
wait_until 10 window_gone '^Versuchsreihe$' || fail "Esc did not close the series window"

timeout 10 xdotool windowfocus --sync "$window" || fail "the main window did not take the focus"
escape_ends_program
echo "PASS: opened with Ctrl+Shift+V, a series of 12 lines, saved as CSV, the worst row taken over, Esc closed it"
