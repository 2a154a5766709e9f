#!/usr/bin/env bash
# Builds weekcal and starts it on the user's display. Where there is no
# display at all, it runs the program on a virtual X display instead, saves
# a screenshot of its window, says where, and ends the program.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
install_missing_packages "${BUILD_PACKAGES[@]}"

cmake --preset release >/dev/null
cmake --build --preset release
program=build/release/src/weekcal

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$program"
fi

install_missing_packages xvfb xauth x11-utils xdotool imagemagick
screenshot="${WEEKCAL_SCREENSHOT:-$PWD/weekcal-screenshot.png}"
xvfb-run -a -s "-screen 0 1024x768x24" tools/screenshot.sh "$program" "$screenshot"
echo "No display was found, so weekcal ran on a virtual X display and has ended."
echo "Its window is in $screenshot"
