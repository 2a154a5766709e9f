#!/usr/bin/env bash
# Starts weekcal on a virtual X display inside a private D-Bus session,
# where the accessibility bus (AT-SPI) starts on demand, and reads the
# window the way a screen reader does (atspi_probe.py).
# Usage: check_atspi.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
probe=$here/atspi_probe.py
for tool in dbus-run-session Xvfb /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done

# A screen reader switches the bridge on through the bus's settings; here
# the probe is the screen reader, so the program is told to serve the bus
# from the start. The program runs on the X display, not offscreen.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_QPA_PLATFORM
exec dbus-run-session -- "$here/../support/with_xvfb.sh" bash -c '
    "$1" & window=$!
    status=0
    /usr/bin/python3 "$2" || status=$?
    kill "$window"
    wait "$window" || true
    exit "$status"' check_atspi "$program" "$probe"
