#!/usr/bin/env bash
# Usage: screenshot.sh PROGRAM PNG [X,Y ...] [-- ARGUMENT ...]
# On the current X display: starts weekcal (with the ARGUMENTs after "--"),
# waits for its window, gives it the input focus as a window manager does
# for a window that opens, clicks at each X,Y of the window's client area,
# saves the window as PNG and ends the program. Needs xdotool, xwininfo
# and ImageMagick's import.
#
# A bare virtual display has no window manager, so no window would be
# active: the table's current cell would show the selection colour of an
# inactive window instead of the focus frame that a user at a desktop sees.
set -euo pipefail
program=$1
png=$2
shift 2
points=()
while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do
    points+=("$1")
    shift
done
[ "$#" -eq 0 ] || shift
"$program" "$@" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
window=""
for _ in $(seq 100); do
    window=$(xwininfo -root -tree 2>/dev/null | awk '/"Form1": \("weekcal"/ {print $1; exit}')
    [ -n "$window" ] && break
    sleep 0.1
done
if [ -z "$window" ]; then
    echo "weekcal's window did not appear" >&2
    exit 1
fi
xdotool windowfocus --sync "$window"
sleep 0.5  # let the first paint finish
for point in "${points[@]}"; do
    xdotool mousemove --window "$window" "${point%,*}" "${point#*,}" click 1
    sleep 0.2
done
import -window "$window" "$png"
