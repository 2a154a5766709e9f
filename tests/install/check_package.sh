#!/usr/bin/env bash
# Makes the Debian package of a build with CPack, unpacks it into a
# temporary root and checks its files, its metadata and its dependencies.
# Usage: check_package.sh BUILD_DIR EXPECTED_FILE_LIST
set -euo pipefail
build_dir=$(cd "$1" && pwd)
expected=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack -G DEB --config "$build_dir/CPackConfig.cmake" >/dev/null)
deb=$(ls "$work"/*.deb)
echo "package: $(basename "$deb")"
dpkg-deb -x "$deb" "$work/root"
(cd "$work/root/usr" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$work/packaged.txt"
LC_ALL=C sort "$expected" | diff -u - "$work/packaged.txt"

source "$(dirname "$0")/checks.sh"
check_installed_tree "$work/root/usr"

# Dependencies: the libraries the binary links (computed by dpkg-shlibdeps),
# the Qt platform plugins and a font with Hangul.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in 'libc6 ' 'libstdc++6 ' 'libqt6core6 ' 'libqt6gui6 ' 'libqt6widgets6 ' \
    'qt6-qpa-plugins' 'fonts-nanum | fonts-noto-cjk'; do
    case "$depends, " in
        *"$needed"*) ;;
        *) echo "missing dependency: $needed"; exit 1 ;;
    esac
done
[ "$(dpkg-deb -f "$deb" Package)" = weekcal ]
echo "package contents and dependencies are as expected"
