#!/usr/bin/env bash
# Checks that the Debian package is reproducible: clones the current commit
# twice into fresh folders of different names, builds the package in each
# (release preset, `deb` target), one after the other and so at different
# times, with a different umask and time zone, and compares the two .deb
# files byte by byte. Nothing is set by hand: the package takes its times
# from the commit. Shows the differences with diffoscope when that is
# installed and the files differ. Exits 0 when the files are identical.
# Uncommitted changes take no part.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
install_missing_packages "${BUILD_PACKAGES[@]}" dpkg-dev file git
unset SOURCE_DATE_EPOCH

commit=$(git rev-parse HEAD)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "commit $commit"

build() { # FOLDER UMASK TZ
    local dir=$work/$1
    git clone -q --no-checkout "$PWD" "$dir"
    git -C "$dir" checkout -q --detach "$commit"
    (
        cd "$dir"
        umask "$2"
        export TZ=$3
        cmake --preset release >/dev/null
        cmake --build --preset release >/dev/null
        cmake --build --preset release --target deb | tail -1
    )
}

first=$(build a 022 UTC)
echo "first:  built $(date -u +%T) in $(dirname "$first")"
second=$(build second-clone-of-weekcal 002 Asia/Seoul)
echo "second: built $(date -u +%T) in $(dirname "$second")"
sha256sum "$first" "$second" | sed "s|$work/||"

if cmp "$first" "$second"; then
    echo "reproducible: the two packages are byte-identical ($(stat -c %s "$first") bytes)"
    exit 0
fi
echo "NOT reproducible: the two packages differ"
if command -v diffoscope >/dev/null; then
    diffoscope "$first" "$second" || true
fi
exit 1
