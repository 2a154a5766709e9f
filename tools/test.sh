#!/usr/bin/env bash
# Builds weekcal and runs every test: first the normal build, then the same
# tests built with AddressSanitizer and UndefinedBehaviorSanitizer (both
# with Ninja); last, a fixed run of the fuzzers, built with CMake's default
# generator (Unix Makefiles), so that a fault of either generator shows.
#
#   tools/test.sh              installs what is missing, builds, tests
#   tools/test.sh STEP ...     only these steps, in this order: default,
#                              asan, fuzz (CI runs "default", then starts
#                              other work, then "asan fuzz")
#   tools/test.sh --packages   only installs what is missing
set -euo pipefail
cd "$(dirname "$0")/.."
usage() {
    echo "usage: tools/test.sh [--packages | STEP...]   (STEP: default, asan, fuzz)" >&2
    exit 2
}
steps=(default asan fuzz)
packages_only=false
if [ "$#" -gt 0 ]; then
    if [ "$*" = --packages ]; then
        packages_only=true
    else
        for step in "$@"; do
            case "$step" in default | asan | fuzz) ;; *) usage ;; esac
        done
        steps=("$@")
    fi
fi
source tools/packages.sh
install_missing_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
! "$packages_only" || exit 0
# Make builds one target at a time, and ctest runs one test at a time,
# unless told otherwise.
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"

for step in "${steps[@]}"; do
    started=$SECONDS
    if [ "$step" = fuzz ]; then
        tools/fuzz.sh
        echo "fuzzers: built and run in $((SECONDS - started)) s"
        continue
    fi
    echo "== $step build"
    cmake --preset "$step"
    cmake --build --preset "$step"
    built=$SECONDS
    ctest --preset "$step"
    echo "$step: built in $((built - started)) s, tested in $((SECONDS - built)) s"
done
