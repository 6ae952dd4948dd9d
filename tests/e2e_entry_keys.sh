#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# Manual entry with real keys and clicks in the real program under Xvfb: the tab order of
# the designed controls comes before the listing rows; a click into a
# number box selects its number, so typed digits replace it; Delete and the editing
# shortcuts work, and a box never keeps a text that is no number. The box's text is read
# back through the clipboard (Ctrl+A, Ctrl+C).
set -u
binary=${1:?usage: e2e_entry_keys.sh <path-to-velmoraq>}

# shellcheck source=support/e2e.sh
source "$(dirname "$0")/support/e2e.sh"
require_tools Xvfb xdotool xclip import convert
run_inside_xvfb 90 bash "$0" "$binary"


start_program "$binary"
wait_until 10 window_is_still || fail "the window did not settle after the start"

# Pixels of the window in the red of a stop box's caption "Stopp" (and of other red things).
red_pixels() {
    import -window "$window" png:- 2>/dev/null |
        convert png:- -fuzz 25% -fill black +opaque "#FF0000" -fill white -opaque "#FF0000" \
            -format "%[fx:round(mean*w*h)]" info:
}

# The tab order: from "&Neu erzeugen" through the designed controls to the header "Stopps"
# (ten times Tab), then into listing row 1: its code, two values, message and, with the
# fifteenth Tab, its stop box, which Space ticks; its caption "Stopp" shows in red.
# True when the caption of a ticked stop box shows: `after` red pixels well above `before`.
stop_ticked() {
    after=$(red_pixels)
    [ "$after" -gt $((before + 30)) ]
}

before=$(red_pixels)
xdotool key --delay 60 Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space
wait_until 5 stop_ticked ||
    fail "the fifteenth Tab did not reach the stop box of row 1 (red pixels $before, then $after)"
echo "ok: the fifteenth Tab reaches the stop box of row 1"
# The edit boxes are light cyan (&H00FFFFC0); their row spans from box 1 to box 15, one
# box every 65 pixels (975 twips), each 48 pixels wide. True once the row shows.
edit_row_shown() {
    read -r row_width row_height row_x row_y < <(import -window "$window" png:- 2>/dev/null |
        convert png:- -fill black +opaque "#C0FFFF" -trim -format "%w %h %X %Y" info: |
        tr -d '+')
    [ "${row_width:-0}" -gt 900 ]
}

xdotool key space alt+e # untick it; "&Eingabe freigeben"
wait_until 5 edit_row_shown || fail "no row of edit boxes after alt+e (width ${row_width:-0})"

click_box() { # 1-based position, fraction of the box's width
    local x y
    x=$(awk -v l="$row_x" -v k="$1" -v f="$2" 'BEGIN { printf "%d", l + (k - 1) * 65 + 48 * f }')
    y=$((row_y + row_height / 2))
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

# True when the focused box holds `expected`, read through the clipboard into `text`.
box_holds() {
    xdotool key ctrl+a ctrl+c
    text=$(xclip -o -selection clipboard 2>/dev/null)
    [ "$text" = "$1" ]
}

expect_text() { # what, expected
    wait_until 5 box_holds "$2" || fail "$1: the box shows '$text', expected '$2'"
    echo "ok: $1 -> '$text'"
}

click_box 3 0.9
xdotool type --delay 80 1234
expect_text "click near the right edge of box 3, type 1234" 1234

click_box 5 0.1
xdotool type --delay 80 7
expect_text "click near the left edge of box 5, type 7" 7

click_box 3 0.5
xdotool key Home Delete
expect_text "click into box 3, Home, Delete" 234

xdotool key End BackSpace Home Right ctrl+k
expect_text "End, Backspace, Home, Right, Ctrl+K" 2

# Select all, Delete: an empty box is no number; the message comes and the number is back.
xdotool key ctrl+a Delete
message=$(wait_for_window '^Fehler!$' 10)
[ -n "$message" ] || fail "no 'Fehler!' message after emptying the box with Delete"
xdotool windowfocus --sync "$message" key Return
wait_until 5 window_gone '^Fehler!$' || fail "the message stayed open"
expect_text "select all, Delete, message answered" 2

kill "$pid"
echo "PASS: Tab reaches the listing rows after the designed controls; clicks select the number, Delete and Ctrl+K edit, an emptied box gets its number back"
