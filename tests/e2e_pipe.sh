#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a folder with a *.PLC link to a named pipe, under Xvfb: the window
# appears within a few seconds. A language file then replaced by a pipe and chosen with the
# keyboard gives the German message, and Esc still ends the program with exit code 0.
set -u
binary=$(realpath "${1:?usage: e2e_pipe.sh <path-to-velmoraq>}")
# shellcheck source=support/e2e.sh
source "$(dirname "$0")/support/e2e.sh"
require_tools Xvfb xdotool mkfifo
inside_xvfb "$binary"

# The program reads its files from its own folder: a copy of it in a folder of the test's own.
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$binary" "$folder/velmoraq"
cp "$(dirname "$binary")/C.PLC" "$folder/C.PLC"
mkfifo "$folder/rohr"
ln -s rohr "$folder/Rohr.PLC"

start_program --within 10 "$folder/velmoraq"
echo "ok: the window appeared beside a link to a pipe"

# "C" is the last item of the "&Programmtext" menu; its file is now a pipe.
rm "$folder/C.PLC"
mkfifo "$folder/C.PLC"
open_menu alt+p
xdotool key End Return
box=$(wait_for_window '^Programmtext$' 10)
[ -n "$box" ] || fail "no message after choosing a pipe"
timeout 10 xdotool windowfocus --sync "$box" || fail "the message did not take the focus"
xdotool key Return
for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name '^Programmtext$' >/dev/null || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Programmtext$' >/dev/null && fail "the message stays open"
echo "ok: choosing the pipe gave the message"

timeout 10 xdotool windowfocus --sync "$window" || fail "the window did not take the focus back"
escape_ends_program
echo "PASS: Esc ended the program with exit code 0"
