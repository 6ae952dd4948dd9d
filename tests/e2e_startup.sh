#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# The real binary in a real window under Xvfb: the window appears on a wide enough
# screen and Esc ends it with exit code 0; a screen of 1023 pixels gets the "Fehler"
# message, and answering it ends the program.
set -u
binary=$(realpath "${1:?usage: e2e_startup.sh <path-to-velmoraq>}")
phase=${2:-}
# shellcheck source=support/e2e.sh
source "$(dirname "$0")/support/e2e.sh"
require_tools Xvfb xdotool

# Each screen width on a fresh screen of its own.
if [ -z "$phase" ]; then
    status=0
    for width in 1280 1024; do
        echo "screen $width:"
        E2E_SCREEN=${width}x1024 bash "$0" "$binary" wide_screen || status=1
    done
    echo "screen 1023:"
    E2E_SCREEN=1023x1024 bash "$0" "$binary" narrow_screen || status=1
    exit $status
fi
run_inside_xvfb 90 bash "$0" "$binary" "$phase"

wide_screen() {
    start_program "$binary"
    if xdotool search --onlyvisible --name '^Fehler$' >/dev/null; then
        fail "unexpected 'Fehler' message"
    fi
    escape_ends_program
    echo "ok: window shown, Esc ended it with 0"
}

narrow_screen() {
    "$binary" &
    pid=$!
    box=$(wait_for_window '^Fehler$')
    [ -n "$box" ] || fail "no 'Fehler' message"
    xdotool windowfocus --sync "$box"
    xdotool key Return
    expect_clean_end "the message"
    echo "ok: 'Fehler' shown, program ended with 0"
}

case $phase in
wide_screen | narrow_screen) "$phase" ;;
*) fail "no phase '$phase'" ;;
esac
