#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under Xvfb with a hostile settings folder: with velmoraq.ini a named pipe
# the window appears within a few seconds and a German note names the pipe; with the lock
# file of the toolkit's settings a folder, Ctrl++ zooms (and is stored) and Esc ends the
# program with exit code 0.
set -u
binary=$(realpath "${1:?usage: e2e_settings_file.sh <path-to-velmoraq>}")
phase=${2:-}
source "$(dirname "$0")/support/e2e.sh"
require_tools Xvfb xdotool mkfifo

if [ -z "$phase" ]; then
    status=0
    bash "$0" "$binary" pipe || status=1
    bash "$0" "$binary" lock_folder || status=1
    exit $status
fi
run_inside_xvfb 60 bash "$0" "$binary" "$phase"

XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
settings=$XDG_CONFIG_HOME/velmoraq
mkdir -p "$settings"
errors=$XDG_CONFIG_HOME/stderr

# The program with its standard error in $errors.
start_noting_errors() {
    # The inner shell expands its own arguments: the program and the file for its errors.
    # shellcheck disable=SC2016
    start_program --within 10 bash -c 'exec "$0" 2>"$1"' "$binary" "$errors"
}

pipe() {
    mkfifo "$settings/velmoraq.ini"
    start_noting_errors
    echo "ok: the window appeared with velmoraq.ini a pipe"
    grep -q '^velmoraq: Die Einstellungen in .* werden nicht gelesen, es gelten die Voreinstellungen: .*eine Pipe (FIFO)\.$' "$errors" ||
        fail "no German note on the pipe: $(cat "$errors")"
    xdotool key ctrl+plus
    escape_ends_program
    [ -p "$settings/velmoraq.ini" ] || fail "the pipe was replaced"
    echo "ok: a German note on the pipe, Esc ended the program with 0"
}

lock_folder() {
    mkdir "$settings/velmoraq.ini.lock"
    start_noting_errors
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local before=$WIDTH
    xdotool key ctrl+plus
    for _ in $(seq 1 30); do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        [ "$WIDTH" -gt "$before" ] && break
        sleep 0.1
    done
    [ "$WIDTH" -gt "$before" ] || fail "Ctrl++ did not zoom (width $WIDTH)"
    echo "ok: Ctrl++ zoomed from $before to $WIDTH pixels beside a lock folder"
    escape_ends_program
    grep -q '^Zoom=125$' "$settings/velmoraq.ini" || fail "the zoom was not stored"
    grep -q '^velmoraq:' "$errors" && fail "unexpected note: $(cat "$errors")"
    echo "ok: Esc ended the program with 0, the zoom is stored"
}

case $phase in
pipe | lock_folder) "$phase" ;;
*) fail "no phase '$phase'" ;;
esac
