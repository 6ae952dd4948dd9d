#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velmoraq-Projekt
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a real window manager (openbox) on Xvfb: the window's outer size,
# frame included, is the designed 1003 x 733 pixels, taller only by what the frame's title
# bar takes from the steering band below the buttons, and the framed window stands centred
# on the screen. The frame is read from the window manager's _NET_FRAME_EXTENTS.
set -u
binary=${1:?usage: e2e_window_manager.sh <path-to-velmoraq>}

# shellcheck source=support/e2e.sh
source "$(dirname "$0")/support/e2e.sh"
require_tools Xvfb xdotool xwininfo xprop openbox
run_inside_xvfb 90 bash "$0" "$binary"

pids=()
cleanup() { kill "${pids[@]}" 2>/dev/null; }
trap cleanup EXIT

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 1 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start"

"$binary" &
pids+=($!)
window=$(wait_for_window "$(main_window_title)")
[ -n "$window" ] || fail "the window did not appear within 20 s"

# Left, right, top and bottom of the frame, once the window manager has set them.
extents=""
for _ in $(seq 1 50); do
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    [ -n "$extents" ] && break
    sleep 0.1
done
[ -n "$extents" ] || fail "openbox set no _NET_FRAME_EXTENTS"
IFS=, read -r left right top bottom <<<"$extents"
[ $((top)) -gt 0 ] || fail "openbox drew no title bar (frame $extents)"

# The client area in screen coordinates, after the window has settled.
client() { xwininfo -id "$window" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'; }
previous=""
for _ in $(seq 1 30); do
    sleep 0.2
    current=$(client)
    [ "$current" = "$previous" ] && break
    previous=$current
done
read -r x y width height <<<"$current"

outer_width=$((width + left + right))
outer_height=$((height + top + bottom))
outer_x=$((x - left))
outer_y=$((y - top))
echo "frame $extents, client ${width}x${height} at $x,$y, outer ${outer_width}x${outer_height} at $outer_x,$outer_y"

grown=$((top + bottom))
if [ "$outer_width" -ne 1003 ] || [ "$outer_height" -lt 733 ] ||
    [ "$outer_height" -gt $((733 + grown)) ]; then
    fail "outer size ${outer_width}x${outer_height}, expected 1003x733 to 1003x$((733 + grown))"
fi
centre_x=$(((1280 - 1003) / 2))
centre_y=$(((1024 - outer_height) / 2))
off_x=$((outer_x - centre_x))
off_y=$((outer_y - centre_y))
if [ "${off_x#-}" -gt 1 ] || [ "${off_y#-}" -gt 1 ]; then
    fail "outer window at $outer_x,$outer_y, expected $centre_x,$centre_y (centred)"
fi
echo "PASS: outer size ${outer_width}x${outer_height} under openbox, centred at $outer_x,$outer_y"
