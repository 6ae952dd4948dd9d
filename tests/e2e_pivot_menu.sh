#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# The pivot rule chosen with real keys under Xvfb: Alt+L, i, e picks "Erstes Element", which
# changes the listing and is stored; the next start shows the same listing; during a run the
# submenu cannot be reached, so Alt+L, i, l changes nothing.
set -u
binary=${1:?usage: e2e_pivot_menu.sh <path-to-velmoraq>}

# shellcheck source=support/e2e.sh
source "$(dirname "$0")/support/e2e.sh"
require_tools Xvfb xdotool import convert compare
run_inside_xvfb 90 bash "$0" "$binary"

XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
settings=$XDG_CONFIG_HOME/velmoraq/velmoraq.ini
shots=$XDG_CONFIG_HOME/shots
mkdir -p "$shots"

shoot() {
    import -window "$window" "$shots/$1.png" 2>/dev/null
}

# True when a new shot `name` differs from the shot `from`.
changed() {
    shoot "$2"
    [ "$(compare -metric AE "$shots/$1.png" "$shots/$2.png" null: 2>&1 | cut -d' ' -f1)" != 0 ]
}

# The listing's code column in a shot: the numbers above it are new at every start.
same_listing() {
    convert "$shots/$1.png" -crop 270x260+30+80 +repage "$shots/$1-listing.png"
    convert "$shots/$2.png" -crop 270x260+30+80 +repage "$shots/$2-listing.png"
    [ "$(compare -metric AE "$shots/$1-listing.png" "$shots/$2-listing.png" null: 2>&1 |
        cut -d' ' -f1)" = 0 ]
}

# True when fewer windows of the program than given are visible: a menu has closed.
menus_fewer_than() {
    [ "$(xdotool search --onlyvisible --class velmoraq | wc -l)" -lt "$1" ]
}

stored_rule() {
    sed -n 's/^Pivot=//p' "$settings"
}

start_program "$binary"
wait_until 10 window_is_still || fail "the window did not settle after the start"
shoot middle
open_menu alt+l
xdotool key i e
wait_until 5 changed middle first || fail "Alt+L, i, e did not change the listing"
wait_until 5 window_is_still || fail "the window did not settle after the choice"
shoot first
escape_ends_program
[ "$(stored_rule)" = 1 ] || fail "stored pivot rule '$(stored_rule)', expected 1"
echo "ok: Alt+L, i, e chose \"Erstes Element\" and it was stored"

start_program "$binary"
wait_until 10 window_is_still || fail "the window did not settle after the second start"
shoot restored
same_listing first restored || fail "the second start does not show the listing of \"Erstes Element\""
echo "ok: the next start shows the same listing"

xdotool key alt+s
wait_until 10 changed restored running || fail "Alt+S started no run"
open_menu alt+l
menus=$((windows_before + 1))
xdotool key i
sleep 0.5
[ "$(xdotool search --onlyvisible --class velmoraq | wc -l)" -eq "$menus" ] ||
    fail "during a run, i opened the submenu P&ivot"
xdotool key l Escape
wait_until 5 menus_fewer_than "$menus" ||
    fail "Escape did not close the menu"
# The first Escape leaves the menu bar, the next one ends the program.
xdotool key Escape Escape
expect_clean_end Esc
[ "$(stored_rule)" = 1 ] || fail "during a run the rule changed to '$(stored_rule)'"
echo "ok: during a run Alt+L, i, l changed nothing"
