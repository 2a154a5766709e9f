#!/usr/bin/env bash
# Runs the test command on another supported Debian release.
#
#   tools/test-on-release.sh RELEASE [--deb PACKAGE] [--root FOLDER] [--steps "STEP..."]
#   tools/test-on-release.sh --prepare RELEASE FOLDER
#
# RELEASE is 12 (bookworm) or 13 (trixie). The script makes a fresh Debian
# root of that release from Debian's package archive (mmdebstrap), clones the
# commit that is checked out here into it (uncommitted changes are not
# taken), and runs tools/test.sh inside it as root, exactly as on a fresh
# machine of that release: it installs what it needs, builds and runs every
# test; with --steps, only those steps of tools/test.sh (default, asan,
# fuzz). With --deb, it then installs PACKAGE (a weekcal .deb built elsewhere,
# say on an older release) in that root with apt and checks that the
# installed program starts, shows its window and ends with status 0 when the
# window is closed. The root lives in a temporary folder and is removed at
# the end; its mounts are private to the script and end with it.
#
# Making the root and installing the packages wait mostly on the network and
# the disk, so CI does it while the processors build on its own release:
# --prepare makes the root in FOLDER (new or empty), clones the commit and
# runs the test command's installation step there (tools/test.sh
# --packages), and stops. --root FOLDER then runs the test command in that
# root, whose installation step finds nothing missing, and removes FOLDER at
# the end.
#
# Needs root, for the Debian root and its mounts (sudo is used otherwise).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh

usage() {
    echo "usage: tools/test-on-release.sh 12|13 [--deb PACKAGE] [--root FOLDER] [--steps \"STEP...\"]" >&2
    echo "       tools/test-on-release.sh --prepare 12|13 FOLDER" >&2
    exit 2
}
prepare=""
if [ "${1:-}" = --prepare ]; then
    prepare=yes
    shift
fi
[ "$#" -ge 1 ] || usage
release=$1
shift
case "$release" in
    12) suite=bookworm ;;
    13) suite=trixie ;;
    *) usage ;;
esac
deb=""
work=""
steps=""
if [ -n "$prepare" ]; then
    [ "$#" -eq 1 ] || usage
    mkdir -p "$1"
    work=$(realpath "$1")
else
    while [ "$#" -gt 0 ]; do
        case "$1" in
            --deb) [ "$#" -ge 2 ] || usage; deb=$(realpath "$2"); shift 2 ;;
            --root) [ "$#" -ge 2 ] || usage; work=$(realpath "$2"); shift 2 ;;
            --steps) [ "$#" -ge 2 ] || usage; steps=$2; shift 2 ;;
            *) usage ;;
        esac
    done
fi

if [ "$(id -u)" -ne 0 ]; then
    if [ -n "$prepare" ]; then
        exec sudo --preserve-env=CI "$0" --prepare "$release" "$work"
    fi
    exec sudo --preserve-env=CI "$0" "$release" ${deb:+--deb "$deb"} ${work:+--root "$work"} \
        ${steps:+--steps "$steps"}
fi
install_missing_packages mmdebstrap

commit=$(git rev-parse HEAD)
prepared=""
if [ -z "$work" ]; then
    work=$(mktemp -d /var/tmp/weekcal-debian-$release.XXXXXX)
elif [ -z "$prepare" ]; then
    prepared=yes
fi
root=$work/root
# The mounts below are made in a mount namespace of the script's own, so none
# of them outlives it, and removing the root never reaches into /dev or /proc.
# A root prepared for later is kept.
[ -n "$prepare" ] || trap 'rm -rf --one-file-system "$work"' EXIT

# Runs the shell commands $1 in the root as root, with a clean environment;
# the first command that fails ends them, and its status is the result.
in_root() {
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
        DEBIAN_FRONTEND=noninteractive DEB="$(basename "${deb:-}")" STEPS="$steps" \
        bash -euo pipefail -c "$1"
}

started=$SECONDS
if [ -n "$prepared" ]; then
    cloned=$(git -C "$root/root/weekcal" rev-parse HEAD)
    if [ "$cloned" != "$commit" ]; then
        echo "the root in $work holds $cloned, not $commit" >&2
        exit 1
    fi
    echo "== Debian $release ($suite): the root prepared in $work, with $commit"
else
    echo "== Debian $release ($suite): a fresh root from the package archive"
    mmdebstrap --quiet --variant=apt "$suite" "$root"
    echo "root made in $((SECONDS - started)) s"

    echo "== Debian $release: a fresh clone of $commit"
    git clone --quiet --no-local "$PWD" "$root/root/weekcal"
    git -C "$root/root/weekcal" checkout --quiet --detach "$commit"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
fi

if [ -n "$prepare" ]; then
    in_root 'cd /root/weekcal && tools/test.sh --packages'
    echo "== Debian $release: root prepared in $((SECONDS - started)) s"
    exit 0
fi

if [ -n "$deb" ]; then
    cp "$deb" "$root/root/"
fi
# Inside the root: the README's test command; then, with --deb, the package.
in_root "$(cat <<'INSIDE'
cd /root/weekcal
echo "== Debian $(cat /etc/debian_version): tools/test.sh $STEPS"
tools/test.sh $STEPS
if [ -n "$DEB" ]; then
    echo "== Debian $(cat /etc/debian_version): installing $DEB"
    apt-get install -y -qq "/root/$DEB" >/dev/null
    dpkg-query -W -f='${Package} ${Version} ${Status}\n' weekcal
    bash tests/install/start_and_close.sh /usr/bin/weekcal
    echo "the package $DEB installs and starts on Debian $(cat /etc/debian_version)"
fi
INSIDE
)"
echo "== Debian $release: passed in $((SECONDS - started)) s"
