#!/usr/bin/env bash
# Builds weekcal and runs every test: first the normal build (Ninja), then
# the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer
# and CMake's default generator (Unix Makefiles), so that a fault of either
# generator shows; last, a fixed run of the fuzzers.
#
#   tools/test.sh              installs what is missing, builds, tests
#   tools/test.sh --packages   only installs what is missing
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$#" -gt 0 ] && [ "$*" != --packages ]; then
    echo "usage: tools/test.sh [--packages]" >&2
    exit 2
fi
source tools/packages.sh
install_missing_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
[ "$#" -eq 0 ] || exit 0
# Make builds one target at a time, and ctest runs one test at a time,
# unless told otherwise.
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"

for preset in default asan; do
    echo "== $preset build"
    started=$SECONDS
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    built=$SECONDS
    ctest --preset "$preset"
    echo "$preset: built in $((built - started)) s, tested in $((SECONDS - built)) s"
done

started=$SECONDS
tools/fuzz.sh
echo "fuzzers: built and run in $((SECONDS - started)) s"
