#!/usr/bin/env bash
# Runs weekcal under the Orca screen reader and checks what Orca speaks for
# a walk through the window by keyboard (orca_walk.py). Everything runs in
# private places: a virtual X display with openbox as window manager, a
# D-Bus session with its own accessibility bus, a speech server of the
# test's own whose sound goes to a null ALSA device, and a temporary HOME.
# Usage: check_orca.sh PROGRAM PROGRAM_AT_YEAR
# PROGRAM_AT_YEAR is the same window started at a year given as argument,
# for the step that ends in the error box. With WEEKCAL_KEEP_ORCA_WORK set,
# the work directory (Orca's full log, each process's output) is kept.
set -euo pipefail
program=$(realpath "$1")
program_at_year=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
for tool in orca speech-dispatcher openbox xdotool faketime Xvfb dbus-run-session \
    /usr/libexec/at-spi-bus-launcher /usr/lib/speech-dispatcher-modules/sd_espeak-ng; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done

work=$(mktemp -d)
trap '[ -n "${WEEKCAL_KEEP_ORCA_WORK:-}" ] || rm -rf "$work"' EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/home/.config
export XDG_DATA_HOME=$work/home/.local/share XDG_CACHE_HOME=$work/home/.cache
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
# Speech goes to ALSA's null device: nothing is played, but the speech
# server and its synthesizer run as they do for a user.
echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
# The speech server's own configuration: the system's, with ALSA as sound
# output and espeak-ng as the only and default synthesizer.
cp -r /etc/speech-dispatcher "$work/speechd"
sed -i -e 's/^#* *AudioOutputMethod .*/AudioOutputMethod "alsa"/' \
    -e 's/^#* *DefaultModule .*/DefaultModule espeak-ng/' "$work/speechd/speechd.conf"
grep -q '^AudioOutputMethod "alsa"' "$work/speechd/speechd.conf" ||
    echo 'AudioOutputMethod "alsa"' >>"$work/speechd/speechd.conf"
grep -q '^DefaultModule espeak-ng' "$work/speechd/speechd.conf" ||
    echo 'DefaultModule espeak-ng' >>"$work/speechd/speechd.conf"
echo 'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"' >>"$work/speechd/speechd.conf"
export SPEECHD_ADDRESS=unix_socket:$work/speechd.sock

# The program serves the accessibility bus from the start, as it does when
# a screen reader has switched it on; it runs on the X display.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_QPA_PLATFORM
# Not exec'd: the shell stays to remove the work directory when it ends.
# Python writes no compiled copy of the walk's modules into the sources (-B).
status=0
dbus-run-session -- "$here/../support/with_xvfb.sh" \
    /usr/bin/python3 -B "$here/orca_walk.py" "$program" "$program_at_year" "$work" || status=$?
exit "$status"
