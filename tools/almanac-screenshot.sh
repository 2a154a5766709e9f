#!/usr/bin/env bash
# Usage: tools/almanac-screenshot.sh [PROGRAM]
# Takes docs/almanac.png: the week of 추석 2026 (--date 2026-09-25) with both
# check items of the table's menu on, 휴일 색 표시 and 음력·절기 표시, on a
# virtual X display and with a settings folder of its own, so that neither
# the user's settings nor their own days show. PROGRAM is the weekcal to
# run; by default that of the default build, which must be built.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
install_missing_packages xvfb xauth x11-utils xdotool imagemagick
program=${1:-build/default/src/weekcal}
[ -x "$program" ] || { echo "$program is not built (cmake --build --preset default)" >&2; exit 1; }
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir "$config/weekcal"
printf '[General]\nHolidayColours=true\nAlmanacLine=true\n' >"$config/weekcal/weekcal.conf"
XDG_CONFIG_HOME=$config tests/support/with_xvfb.sh \
    tools/screenshot.sh "$program" docs/almanac.png -- --date 2026-09-25
echo "Saved docs/almanac.png"
