#!/usr/bin/env bash
# Checks the manual pages' sources: man formats each without a warning, and
# each names the build's version in its title line.
# Usage: check_manpages.sh VERSION PAGE...
set -euo pipefail
version=$1
shift
for page in "$@"; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "$page:"; echo "$warnings"; exit 1; }
    grep -q "^\.TH WEEKCAL 1 .* \"weekcal $version\"" "$page" ||
        { echo "$page: title line does not name weekcal $version"; exit 1; }
    echo "$page: no warnings"
done
