#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# The packaged program, unpacked with dpkg -x into a folder that is then read-only, started
# through its launcher under Xvfb: its window appears without a word about Allgemein.PLO,
# which it cannot write there; the Programmtext menu opened with real keys lists the built-in
# listing and the six shipped languages; choosing one loads it with its row 4 for the pivot
# rule; F1 opens the help file; Esc ends the program with 0. What the window shows is read
# through its accessibility tree.
# Usage: e2e_package.sh <package.deb> <version>
set -u
package=$(realpath -m "${1:?usage: e2e_package.sh <package.deb> <version>}")
[ -f "$package" ] || { echo "SKIP: no $package"; exit 77; }
version=${2:?version}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=support/e2e.sh
source "$here/support/e2e.sh"
require_tools Xvfb xdotool dbus-run-session dpkg-deb
require_accessibility
# Root writes into read-only folders; only a read-only mount stops it.
if [ "$(id -u)" -eq 0 ] && ! unshare -m true 2>/dev/null; then
    echo "SKIP: as root, a read-only install folder needs unshare -m"
    exit 77
fi

run_inside_xvfb 100 dbus-run-session -- bash "$0" "$package" "$version"

accessible() {
    /usr/bin/python3 "$here/support/accessible.py" "$@"
}

# Starts the launcher with the install folder read-only.
start_read_only() {
    local folder=$root/usr/lib/velmoraq
    if [ "$(id -u)" -eq 0 ]; then
        # shellcheck disable=SC2016 # the inner shell expands its own arguments
        unshare -m sh -c 'mount --bind -o ro "$1" "$1" && exec "$2"' sh "$folder" \
            "$root/usr/bin/velmoraq" &
    else
        chmod a-w "$folder"
        "$root/usr/bin/velmoraq" &
    fi
    pid=$!
}

root=$(mktemp -d)
trap 'chmod -R u+w "$root"; rm -rf "$root"' EXIT
dpkg-deb -x "$package" "$root" || fail "dpkg -x failed"
start_accessibility_bus

start_read_only
title="Velmoraq Version $version"
window=$(wait_for_window "^$title\$")
[ -n "$window" ] || fail "no window '$title' within 20 s"
xdotool search --onlyvisible --name '^Fehler$' >/dev/null && fail "a 'Fehler' message appeared"
timeout 10 xdotool windowfocus --sync "$window" || fail "the window did not take the focus"

xdotool key alt+p
items=$(accessible menu Velmoraq Programmtext) || fail "alt+p did not open the Programmtext menu"
expected=$(printf '%s\n' Allgemein C C++ Java JavaScript Pascal Python)
[ "$items" = "$expected" ] || fail "the Programmtext menu lists: ${items//$'\n'/ }"
echo "ok: the Programmtext menu lists ${items//$'\n'/ }"

# The last item, Python, read from its language file in the install folder.
xdotool key Up Return
header=$(accessible text Velmoraq "Zeile 0, Programmtext")
[ "$header" = "    Programmtext: Python" ] || fail "after choosing Python the header reads '$header'"
echo "ok: choosing Python shows '$header'"
# Row 4 chooses the pivot: Python's own row for the middle element, the rule at start.
row4=$(accessible text Velmoraq "Zeile 4, Programmtext")
[ "$row4" = "        pivot = data[(min + max) // 2]  # das Mittelelement" ] ||
    fail "after choosing Python row 4 reads '$row4'"
echo "ok: row 4 reads '$row4'"

xdotool key F1
help=$(wait_for_window 'Velmoraq-Hilfe$' 10)
[ -n "$help" ] || fail "F1 opened no help window"
echo "ok: F1 opened '$(xdotool getwindowname "$help")'"

[ -e "$root/usr/lib/velmoraq/Allgemein.PLO" ] && fail "Allgemein.PLO was written into the read-only folder"
timeout 10 xdotool windowfocus --sync "$window" || fail "the window did not take the focus back"
escape_ends_program
echo "PASS: the packaged program ran from its read-only install folder and ended with 0"
