#!/usr/bin/env bash
# Usage: screenshot.sh PROGRAM PNG [X,Y ...]
# On the current X display: starts weekcal, waits for its window, clicks at
# each X,Y of the window's client area (needs xdotool), saves the window as
# PNG and ends the program.
set -euo pipefail
program=$1
png=$2
shift 2
"$program" &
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
sleep 0.5  # let the first paint finish
for point in "$@"; do
    xdotool mousemove --window "$window" "${point%,*}" "${point#*,}" click 1
    sleep 0.2
done
import -window "$window" "$png"
