#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/screenshot.png (or the file given) from the real program under Xvfb, for the
# README and each release: the favourable numbers, a run paused in its first pass, and the
# menu "Ab&lauf" open. The program starts with a temporary home folder, so no setting or
# file of the user's shows.
# Usage: scripts/screenshot.sh [output.png]
# shellcheck source=setup.sh
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
output=$(realpath -m "${1:-$root/docs/screenshot.png}")
if [ -z "${E2E_INSIDE_XVFB:-}" ]; then
    install_packages "${build_packages[@]}" xvfb xauth xdotool imagemagick
    build release --target velmoraq
fi
set +e
# shellcheck source=../tests/support/e2e.sh
source "$root/tests/support/e2e.sh"
run_inside_xvfb 120 bash "$0" "$output"

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
VELMORAQ_VERSION=$(sed -nE 's/^project\(Velmoraq VERSION ([0-9]+\.[0-9]+).*/\1/p' \
    "$root/CMakeLists.txt")
export VELMORAQ_VERSION
start_program env HOME="$home" XDG_CONFIG_HOME="$home/.config" "$root/build/velmoraq"
wait_until 10 window_is_still || fail "the window did not settle after the start"

# "&Bearbeiten" → "&NeueDaten" → "&Günstige Daten", then "&Sortieren".
open_menu alt+b
xdotool key n g
wait_until 5 window_is_still || fail "the favourable numbers did not settle"
xdotool key alt+s
# Eight seconds into the run the first pass is under way, with pointers and a swap behind it.
sleep 8
xdotool key space
wait_until 5 window_is_still || fail "the run did not stand still after Space"
open_menu alt+l
sleep 0.5

eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$output" ||
    fail "no screenshot"
kill "$pid"
echo "Screenshot: $output (${WIDTH}x${HEIGHT})"
