#!/usr/bin/env bash
# Makes the Debian package of a build as docs/debian-package.md says, unpacks
# it into a temporary root and checks its files, its metadata, its dependencies, its
# archive form and times, the hardening of the packaged program, and that
# lintian at its strictest finds nothing.
# Usage: check_package.sh BUILD_DIR EXPECTED_FILE_LIST
set -euo pipefail
build_dir=$(cd "$1" && pwd)
expected=$2
tests=$(cd "$(dirname "$0")/.." && pwd -P)
source_dir=$(dirname "$tests")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

deb=$(bash "$source_dir/packaging/make-deb.sh" "$build_dir" "$work")
echo "package: $(basename "$deb")"
dpkg-deb -x "$deb" "$work/root"
(cd "$work/root/usr" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$work/packaged.txt"
LC_ALL=C sort "$expected" | diff -u - "$work/packaged.txt"

source "$tests/install/checks.sh"
check_installed_tree "$work/root/usr"

# Dependencies: the packages of the libraries the program links, as this
# release names them, the Qt platform plugins, DejaVu Sans for Latin letters
# and digits and a font with Hangul, each installable here; the toolkit's
# translations are recommended.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
bash "$tests/install/check_depends.sh" "$work/root/usr/bin/weekcal" "$depends"
[ "$(dpkg-deb -f "$deb" Package)" = weekcal ]
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-translations-l10n ]

# Archive form: xz-compressed members; every member and file time is the
# source date (the last commit's time), none is the time of the build.
[ "$(ar t "$deb" | xargs)" = "debian-binary control.tar.xz data.tar.xz" ] ||
    { echo "members: $(ar t "$deb" | xargs)"; exit 1; }
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    epoch=$SOURCE_DATE_EPOCH
elif [ "$(git -C "$source_dir" rev-parse --show-toplevel 2>/dev/null)" = "$source_dir" ]; then
    epoch=$(git -C "$source_dir" log -1 --format=%ct)
else
    epoch=$(dpkg-parsechangelog -l "$source_dir/packaging/changelog" -S Timestamp)
fi
other=$(python3 "$tests/install/deb_times.py" "$deb" | grep -v "^$epoch " || true)
[ -z "$other" ] || { echo "times other than $epoch:"; echo "$other"; exit 1; }
echo "archive members and file times: $(date -u -d "@$epoch" +%FT%TZ)"

# The packaged program: hardened, and without the compiler's notes.
bash "$tests/hardening/check_hardening.sh" "$work/root/usr/bin/weekcal"
if readelf -SW "$work/root/usr/bin/weekcal" | grep -q ' \.comment '; then
    echo "the packaged program has a .comment section"
    exit 1
fi

# Manual pages: man formats both without a warning.
for page in man1/weekcal.1.gz ko/man1/weekcal.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 man --warnings -l "$work/root/usr/share/man/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "$page: $warnings"; exit 1; }
done

# lintian at its strictest: not a single tag. Its notice about running as
# root goes to standard error and is no tag.
if command -v lintian >/dev/null; then
    tags=$(lintian --pedantic --display-info --display-experimental "$deb")
    [ -z "$tags" ] || { echo "lintian: $tags"; exit 1; }
    echo "lintian $(lintian --print-version): no tags"
else
    echo "lintian not installed: package not checked by lintian"
fi
echo "package contents, dependencies, form and times are as expected"
