#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary under Xvfb, driven by keys: Ctrl+P opens the worksheet's print preview,
# Ctrl+S there saves it as PDF; during a run Ctrl+S saves the protocol so far; Esc ends.
set -u
binary=$(realpath "${1:?usage: e2e_sheets.sh <path-to-velmoraq>}")
# shellcheck source=support/e2e.sh
source "$(dirname "$0")/support/e2e.sh"
require_tools Xvfb xdotool pdftotext od import convert
run_inside_xvfb 90 bash "$0" "$binary"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

wait_for_file() {
    for _ in $(seq 1 100); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# Types a full path into the file name box of a save dialog and accepts it.
answer_save_dialog() {
    local dialog
    dialog=$(wait_for_window "^$1\$")
    [ -n "$dialog" ] || fail "no dialog '$1'"
    # The dialog's file name box has the keyboard once the dialog has the focus.
    timeout 10 xdotool windowfocus --sync "$dialog" || fail "the dialog '$1' did not take the focus"
    xdotool key ctrl+a
    xdotool type --delay 20 "$2"
    xdotool key Return
}

# True once the run has highlighted a second listing row: it has made two markings.
second_marking() {
    local rows
    import -window "$window" "$work/shot.png" 2>/dev/null || return 1
    rows=$(highlighted_rows "$work/shot.png")
    [ -n "$rows" ] || return 1
    first_rows=${first_rows:-$rows}
    [ "$rows" != "$first_rows" ]
}

start_program env HOME="$work" "$binary"

xdotool key ctrl+p
preview=$(wait_for_window '^Arbeitsblatt Quicksort – Druckvorschau$')
[ -n "$preview" ] || fail "Ctrl+P opened no print preview"
xdotool windowfocus --sync "$preview"
xdotool key ctrl+s
answer_save_dialog 'Arbeitsblatt als PDF speichern' "$work/blatt"
wait_for_file "$work/blatt.pdf" || fail "no worksheet $work/blatt.pdf"
pdftotext "$work/blatt.pdf" - | grep -q 'Vergleiche mit dem Pivot' || fail "the PDF has no solution"
# The options above the pages, by their mnemonics: the pupil's sheet of seed 3, seven numbers
# of 1 to 99, the first partition only, without the solution.
xdotool windowfocus --sync "$preview"
xdotool key alt+s
xdotool type --delay 20 3
xdotool key alt+a ctrl+a
xdotool type --delay 20 7
xdotool key alt+b
xdotool type --delay 20 1-99
xdotool key alt+u Down alt+l ctrl+s
answer_save_dialog 'Arbeitsblatt als PDF speichern' "$work/saat3"
wait_for_file "$work/saat3.pdf" || fail "no worksheet $work/saat3.pdf"
text=$(pdftotext -layout "$work/saat3.pdf" -)
grep -q 'Die Zahlen (Saat 3)' <<<"$text" || fail "the sheet does not name seed 3"
grep -q 'Führen Sie nur den ersten Aufruf QuickSort(1, 7)' <<<"$text" ||
    fail "the sheet does not ask for the first partition of seven numbers"
! grep -q 'Lösung' <<<"$text" || fail "the sheet has a solution although it was switched off"
xdotool windowfocus --sync "$preview"
xdotool key Escape
wait_until 5 window_gone 'Druckvorschau' || fail "Esc left the preview open"
echo "ok: Ctrl+P showed the preview, Ctrl+S saved the worksheet as PDF, the options made the"\
    "sheet of a seed without solution, Esc closed it"

xdotool windowfocus --sync "$window"
xdotool key alt+s
wait_until 10 second_marking || fail "alt+s made no two markings within 10 s"
xdotool key ctrl+s
answer_save_dialog 'Protokoll speichern' "$work/lauf"
wait_for_file "$work/lauf.csv" || fail "no protocol $work/lauf.csv"
head -c 3 "$work/lauf.csv" | od -An -tx1 | grep -q 'ef bb bf' || fail "the CSV has no BOM"
lines=$(wc -l <"$work/lauf.csv")
[ "$lines" -ge 3 ] || fail "the protocol has $lines lines"
echo "ok: during the run Ctrl+S saved a protocol of $((lines - 1)) markings"

xdotool windowfocus --sync "$window"
escape_ends_program
echo "ok: Esc ended the program with 0"
