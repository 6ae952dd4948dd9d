#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# The window "Aufrufe" in the real program under Xvfb at 1280 x 1024, driven by real keys and
# clicks: Ctrl+Shift+A docks it as a panel below the listing, the main window growing by it;
# a real click on "Eingabe freigeben" reaches the check box (the panel covers none of the
# buttons); a run highlights its current call in yellow in the panel; the same keys close it
# and the window shrinks back; "Ab&lauf" → "&Aufrufe" opens it again; Esc still ends the
# program with exit code 0.
set -u
binary=${1:?usage: e2e_calls_window.sh <path-to-velmoraq>}

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=support/e2e.sh
source "$here/support/e2e.sh"
require_tools Xvfb xdotool import convert dbus-run-session
require_accessibility
run_inside_xvfb 100 dbus-run-session -- bash "$0" "$binary"

start_accessibility_bus
trap 'kill "$bus" 2>/dev/null' EXIT
# The settings of this run only: nothing remembered from elsewhere.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME

# The main window's height on the screen.
window_height() {
    xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p'
}
grown() { [ "$(window_height)" -gt "$designed" ]; }
shrunk() { [ "$(window_height)" -eq "$designed" ]; }

# Pixels in the yellow of the current call in the panel, the part of the main window below
# its designed height.
panel_yellow_pixels() {
    import -window "$window" png:- 2>/dev/null |
        convert png:- -crop "x$(($(window_height) - designed))+0+$designed" +repage \
            -fill black +opaque "#FFFF00" -fill white -opaque "#FFFF00" \
            -format "%[fx:round(mean*w*h)]" info:
}
call_highlighted() {
    running=$(panel_yellow_pixels)
    [ "$running" -gt $((idle + 500)) ]
}

# The light cyan (&H00FFFFC0) edit boxes show while "Eingabe freigeben" is ticked.
edit_boxes_shown() {
    [ "$(import -window "$window" png:- 2>/dev/null | convert png:- -fill black \
        +opaque "#C0FFFF" -fill white -opaque "#C0FFFF" -format "%[fx:round(mean*w*h)]" info:)" \
        -gt 1000 ]
}

start_program "$binary"
wait_until 10 window_is_still || fail "the window did not settle after the start"
designed=$(window_height)

xdotool key ctrl+shift+a
wait_until 5 grown || fail "Ctrl+Shift+A did not dock \"Aufrufe\" below the listing"
wait_until 10 window_is_still || fail "the window did not settle with the panel"
echo "ok: the panel docks below the listing; the window grows from $designed to $(window_height) pixels"

read -r x y width height < <(/usr/bin/python3 "$here/support/accessible.py" extents Velmoraq \
    "Eingabe freigeben") || fail "\"Eingabe freigeben\" is not found through AT-SPI"
xdotool mousemove --sync $((x + width / 2)) $((y + height / 2)) click 1
wait_until 5 edit_boxes_shown || fail "a click on \"Eingabe freigeben\" at $x,$y did not tick it"
echo "ok: a click on \"Eingabe freigeben\" at $x,$y (${width}x$height) ticks it"
xdotool click 1
wait_until 5 eval '! edit_boxes_shown' || fail "a second click did not untick \"Eingabe freigeben\""

idle=$(panel_yellow_pixels)
xdotool key alt+s
wait_until 10 call_highlighted ||
    fail "no current call highlighted during the run (yellow pixels: $idle before, $running during)"
echo "ok: the run highlights its current call ($idle yellow pixels before, $running during)"

xdotool key ctrl+shift+a
wait_until 5 shrunk || fail "Ctrl+Shift+A did not close the panel"
open_menu alt+l
xdotool key a
wait_until 5 grown || fail "Ab&lauf → &Aufrufe did not open the panel again"

escape_ends_program
echo "PASS: \"Aufrufe\" docks below the listing, leaves \"Eingabe freigeben\" to its clicks," \
    "shows the current call and opens and closes by keys"
