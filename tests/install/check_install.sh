#!/usr/bin/env bash
# Installs a build into a temporary root and checks what lands there: the
# file list, the desktop entry and the AppStream metadata (each validator
# runs when it is installed), and that each icon file has its stated size.
# Usage: check_install.sh BUILD_DIR EXPECTED_FILE_LIST
set -euo pipefail
build_dir=$1
expected=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

cmake --install "$build_dir" --prefix "$root/usr" >/dev/null
(cd "$root/usr" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$root/installed.txt"
LC_ALL=C sort "$expected" | diff -u - "$root/installed.txt"

source "$(dirname "$0")/checks.sh"
check_installed_tree "$root/usr"
echo "installed files and metadata are as expected"
