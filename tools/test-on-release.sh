#!/usr/bin/env bash
# Runs the test command on another supported Debian release.
#
#   tools/test-on-release.sh RELEASE [--deb PACKAGE]
#
# RELEASE is 12 (bookworm) or 13 (trixie). The script makes a fresh Debian
# root of that release from Debian's package archive (mmdebstrap), clones the
# commit that is checked out here into it (uncommitted changes are not
# taken), and runs tools/test.sh inside it as root, exactly as on a fresh
# machine of that release: it installs what it needs, builds and runs every
# test. With --deb, it then installs PACKAGE (a weekcal .deb built elsewhere,
# say on an older release) in that root with apt and checks that the
# installed program starts, shows its window and ends with status 0 when the
# window is closed. The root lives in a temporary folder and is removed at
# the end; its mounts are private to the script and end with it.
#
# Needs root, for the Debian root and its mounts (sudo is used otherwise).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh

usage() {
    echo "usage: tools/test-on-release.sh 12|13 [--deb PACKAGE]" >&2
    exit 2
}
[ "$#" -ge 1 ] || usage
release=$1
shift
case "$release" in
    12) suite=bookworm ;;
    13) suite=trixie ;;
    *) usage ;;
esac
deb=""
if [ "${1:-}" = "--deb" ] && [ "$#" -eq 2 ]; then
    deb=$(realpath "$2")
elif [ "$#" -gt 0 ]; then
    usage
fi

if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=CI "$0" "$release" ${deb:+--deb "$deb"}
fi
install_missing_packages mmdebstrap

commit=$(git rev-parse HEAD)
work=$(mktemp -d /var/tmp/weekcal-debian-$release.XXXXXX)
root=$work/root
# The mounts below are made in a mount namespace of the script's own, so none
# of them outlives it, and removing the root never reaches into /dev or /proc.
trap 'rm -rf --one-file-system "$work"' EXIT

started=$SECONDS
echo "== Debian $release ($suite): a fresh root from the package archive"
mmdebstrap --quiet --variant=apt "$suite" "$root"
echo "root made in $((SECONDS - started)) s"

echo "== Debian $release: a fresh clone of $commit"
git clone --quiet --no-local "$PWD" "$root/root/weekcal"
git -C "$root/root/weekcal" checkout --quiet --detach "$commit"
if [ -n "$deb" ]; then
    cp "$deb" "$root/root/"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"

# Inside the root: the README's test command; then, with --deb, the package.
inside=$(cat <<'EOF'
set -euo pipefail
cd /root/weekcal
echo "== Debian $(cat /etc/debian_version): tools/test.sh"
tools/test.sh
if [ -n "$DEB" ]; then
    echo "== Debian $(cat /etc/debian_version): installing $DEB"
    apt-get install -y -qq "/root/$DEB" >/dev/null
    dpkg-query -W -f='${Package} ${Version} ${Status}\n' weekcal
    bash tests/install/start_and_close.sh /usr/bin/weekcal
    echo "the package $DEB installs and starts on Debian $(cat /etc/debian_version)"
fi
EOF
)

unshare --mount --propagation private bash -euo pipefail -c '
    root=$1; shift
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --bind /dev "$root/dev"
    mount --bind /dev/pts "$root/dev/pts"
    mount -t tmpfs tmpfs "$root/dev/shm"
    exec chroot "$root" "$@"
' bash "$root" env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 CI="${CI:-}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    DEBIAN_FRONTEND=noninteractive DEB="$(basename "${deb:-}")" bash -c "$inside"
echo "== Debian $release: passed in $((SECONDS - started)) s"
