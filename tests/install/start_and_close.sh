#!/usr/bin/env bash
# Usage: start_and_close.sh PROGRAM [ARG ...]
# Starts PROGRAM on a private virtual X display with openbox as window
# manager, waits until its window (titled Form1) is shown, closes it with
# Alt+F4 as a user would, and exits with the program's own exit status.
# The program sees an empty settings folder of its own.
# The waits end as soon as their event happens; their limit is a hang guard.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${WEEKCAL_ON_XVFB:-}" ]; then
    WEEKCAL_ON_XVFB=1 exec bash "$here/support/with_xvfb.sh" bash "$0" "$@"
fi
work=$(mktemp -d)
# openbox says it is ready through a pipe once it manages the screen.
mkfifo "$work/ready"
openbox --startup "sh -c 'echo >$work/ready'" >"$work/openbox.log" 2>&1 &
openbox=$!
trap 'kill "$openbox" 2>/dev/null || true; wait "$openbox" 2>/dev/null || true; rm -rf "$work"' EXIT
timeout 300 bash -c 'read -r _ <"$1"' _ "$work/ready"
# The program's settings and days come from a folder of the test's own,
# whatever the machine's user has chosen.
XDG_CONFIG_HOME="$work/config" "$@" &
program=$!
window=$(timeout 300 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1)
echo "window $window shown: $(xdotool getwindowname "$window")"
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
status=0
wait "$program" || status=$?
echo "program ended with status $status"
exit "$status"
