#!/usr/bin/env bash
# Checks the Debian package with piuparts: in a fresh root of a Debian
# release, made from Debian's package archive, the package is installed with
# its dependencies, removed and purged, and nothing it made may be left
# behind.
#
#   tools/piuparts.sh [--release CODENAME] [PACKAGE]
#
# Without PACKAGE it makes the package of the normal build (build/default,
# which must be built) as its test does. CODENAME is the release to check
# on (bookworm, trixie); this machine's by default. Needs root (sudo is
# used otherwise) and takes a few minutes, mostly downloading.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
if [ "${1:-}" = --release ]; then
    release=$2
    shift 2
fi
install_missing_packages piuparts debootstrap
deb=${1:-}
if [ -z "$deb" ]; then
    mkdir -p build/piuparts
    deb=$(bash packaging/make-deb.sh build/default build/piuparts)
fi
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" piuparts --distribution "$release" --mirror "http://deb.debian.org/debian main" \
    "$(realpath "$deb")"
