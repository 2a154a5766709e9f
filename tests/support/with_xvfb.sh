#!/usr/bin/env bash
# Usage: with_xvfb.sh [--screen WxHxD] COMMAND [ARG ...]
# Runs COMMAND on a private virtual X display. Xvfb picks a free display
# number itself and writes it to a pipe once it accepts clients (-displayfd),
# so there is no fixed number to collide with and no sleep to guess the
# start-up time. DISPLAY is set for COMMAND; the server ends with it, and
# COMMAND's exit status is the script's.
set -euo pipefail
screen=1024x768x24
if [ "${1:-}" = "--screen" ]; then
    screen=$2
    shift 2
fi
[ "$#" -gt 0 ] || { echo "usage: with_xvfb.sh [--screen WxHxD] COMMAND [ARG ...]" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 77; }

work=$(mktemp -d)
server=""
cleanup() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" \
    2>"$work/xvfb.log" &
server=$!
# The read returns when Xvfb writes the number, or with nothing when it
# ends before that (the pipe's writer closes).
display=""
read -r display <"$work/display" || true
if [ -z "$display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$display"
status=0
"$@" || status=$?
exit "$status"
