#!/usr/bin/env bash
# Makes the Debian package of a build: installs it into a staging tree under
# /usr, strips the program, writes the control data with Debian's own tools
# (dpkg-shlibdeps for the library dependencies, dpkg-gencontrol for the
# control file from packaging/control and packaging/changelog) and packs
# the tree with dpkg-deb into OUT_DIR/weekcal_VERSION_ARCH.deb, printing
# its path.
#
# The package is reproducible: file modes are fixed, owners are root, and
# every file time as well as the archive's own times are SOURCE_DATE_EPOCH.
# When that is unset it is the time of the checkout's last commit, or out of
# a git checkout the date of the newest changelog entry.
#
# Usage: make-deb.sh BUILD_DIR OUT_DIR
set -euo pipefail
build_dir=$(cd "$1" && pwd)
out_dir=$(cd "$2" && pwd)
packaging=$(cd "$(dirname "$0")" && pwd -P)
source_dir=$(dirname "$packaging")

# The checkout's own repository only, not one that happens to contain it.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    if [ "$(git -C "$source_dir" rev-parse --show-toplevel 2>/dev/null)" = "$source_dir" ]; then
        SOURCE_DATE_EPOCH=$(git -C "$source_dir" log -1 --format=%ct)
    else
        SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$packaging/changelog" -S Timestamp)
    fi
fi
export SOURCE_DATE_EPOCH

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
umask 022

cmake --install "$build_dir" --prefix "$root/usr" >/dev/null
# As dh_strip does for a program: no symbols, no compiler notes.
strip --remove-section=.comment --remove-section=.note "$root/usr/bin/weekcal"

# The control data, made in a scratch source tree the tools expect.
mkdir -p "$work/source/debian" "$root/DEBIAN"
cp "$packaging/control" "$packaging/changelog" "$work/source/debian/"
(
    cd "$work/source"
    dpkg-shlibdeps -Tdebian/substvars "$root/usr/bin/weekcal"
    dpkg-gencontrol -pweekcal -P"$root" -Tdebian/substvars
)
(cd "$root" && find usr -type f | LC_ALL=C sort | xargs md5sum) >"$root/DEBIAN/md5sums"

find "$root" -type d -exec chmod 0755 {} +
find "$root" -type f -exec chmod 0644 {} +
chmod 0755 "$root/usr/bin/weekcal"
find "$root" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +

dpkg-deb --root-owner-group -Zxz --build "$root" "$out_dir" >/dev/null
version=$(dpkg-parsechangelog -l "$packaging/changelog" -S Version)
echo "$out_dir/weekcal_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb"
