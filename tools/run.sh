#!/usr/bin/env bash
# Builds weekcal and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
install_missing_packages "${BUILD_PACKAGES[@]}"

cmake --preset release >/dev/null
cmake --build --preset release
echo "The window is not built yet: the core libraries are in build/release."
