#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# "Anzahl der Zahlen" in the real program under Xvfb, with real keys only: "&Bearbeiten" →
# "&Anzahl der Zahlen" → "&7", "Sehr schnell", "&Sortieren"; the run ends with seven cells in
# the finished colour, where the eighth cell stood the window shows its bare background, the
# count is in the settings file, and Esc ends the program with exit code 0. Where the cells
# stand is read through the accessibility tree (AT-SPI), what they show from a screenshot.
set -u
binary=${1:?usage: e2e_number_count.sh <path-to-velmoraq>}

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=support/e2e.sh
source "$here/support/e2e.sh"
require_tools Xvfb xdotool import convert dbus-run-session
require_accessibility
run_inside_xvfb 100 dbus-run-session -- bash "$0" "$binary"

start_accessibility_bus
home=$(mktemp -d)
shot="$home/shot.png"
trap 'kill "$bus" 2>/dev/null; rm -rf "$home"' EXIT

# "x y width height" of the cell "Zahl N" on the screen, once it shows.
cell_extents() {
    /usr/bin/python3 "$here/support/accessible.py" extents Velmoraq "Zahl $1" 2>/dev/null
}

# The colour of one pixel of the last shot, as #RRGGBB.
pixel() {
    convert "$shot" -crop "1x1+$1+$2" +repage -format '#%[hex:p{0,0}]' info:- 2>/dev/null |
        cut -c1-7
}

# True when each of the seven cells shows the finished colour near its top left corner, off
# its number.
run_finished() {
    import -window root "$shot" 2>/dev/null || return 1
    local i
    for i in 1 2 3 4 5 6 7; do
        [ "$(pixel $((x[i] + 3)) $((y[i] + 3)))" = "#FFC080" ] || return 1
    done
}

start_program env HOME="$home" XDG_CONFIG_HOME="$home/.config" "$binary"
wait_until 10 window_is_still || fail "the window did not settle after the start"

# Alt+B opens "&Bearbeiten", A its submenu "&Anzahl der Zahlen", 7 chooses seven numbers.
open_menu alt+b
xdotool key a
sleep 0.3
xdotool key 7
wait_until 5 window_is_still || fail "the window did not settle after choosing 7"

declare -a x y
for i in 1 2 3 4 5 6 7; do
    read -r "x[i]" "y[i]" _ _ < <(cell_extents "$i") || fail "the cell \"Zahl $i\" does not show"
done
read -r _ _ width height < <(cell_extents 7)

xdotool key ctrl+5 alt+s
wait_until 60 run_finished || fail "the run did not end with seven finished cells"

# From the right edge of the seventh cell to where the fifteenth would end, the cells' band is
# one colour: no cell, no index, no trace of the animation.
pitch=$(((x[7] - x[1]) / 6))
gap_left=$((x[7] + width + 2))
gap_width=$((x[1] + 15 * pitch - gap_left))
colours=$(convert "$shot" -crop "${gap_width}x${height}+${gap_left}+${y[7]}" +repage \
    -unique-colors txt:- | grep -c '^[0-9]')
[ "$colours" -eq 1 ] || fail "the place of cells 8 to 15 shows $colours colours, not the bare window"

grep -q '^AnzahlZahlen=7$' "$home/.config/velmoraq/velmoraq.ini" ||
    fail "the count is not in the settings file"

escape_ends_program
echo "PASS: seven numbers chosen with keys, sorted in seven cells, nothing beyond them"
