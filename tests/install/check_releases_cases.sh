#!/usr/bin/env bash
# Shows that check_releases.py tells matching release lists from differing
# ones: each case edits copies of the real changelog and AppStream file and
# states whether the check must pass.
# Usage: check_releases_cases.sh CHANGELOG METAINFO VERSION
set -euo pipefail
changelog=$1
metainfo=$2
version=$3
checker=$(dirname "$0")/check_releases.py
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# An older entry for the changelog, and the matching AppStream release.
older_entry='weekcal (0.9.0) unstable; urgency=medium

  * Preview.

 -- The weekcal maintainers <maintainers@users.noreply.c-seed-3c4eeeaf.example>  Mon, 30 Nov 2026 12:00:00 +0000
'
older_release='    <release version="0.9.0" date="2026-11-30"/>'

with_older_entry() { cat "$changelog"; echo; echo -n "$older_entry"; }
with_older_release() { sed "\|</releases>|i\\$older_release" "$metainfo"; }
with_older_release_first() { sed "\|<releases>|a\\$older_release" "$metainfo"; }

source "$(dirname "$0")/cases.sh"
check_case() { # NAME EXPECTED(pass|fail) CHANGELOG_TEXT METAINFO_TEXT [VERSION]
    printf '%s' "$3" >"$work/changelog"
    printf '%s' "$4" >"$work/metainfo.xml"
    expect_verdict "$1" "$2" python3 "$checker" "$work/changelog" "$work/metainfo.xml" "${5:-$version}"
}

check_case "the real files" pass "$(cat "$changelog")" "$(cat "$metainfo")"
check_case "two releases in both, newest first" pass \
    "$(with_older_entry)" "$(with_older_release)"
check_case "release date differs" fail \
    "$(cat "$changelog")" "$(sed -E 's/(release version="[^"]*" date=")[0-9-]+/\11999-01-01/' "$metainfo")"
check_case "release version differs" fail \
    "$(cat "$changelog")" "$(sed -E 's/(release version=")[^"]+/\19.9.9/' "$metainfo")"
check_case "release missing from AppStream" fail \
    "$(with_older_entry)" "$(cat "$metainfo")"
check_case "release missing from the changelog" fail \
    "$(cat "$changelog")" "$(with_older_release)"
check_case "AppStream releases oldest first" fail \
    "$(with_older_entry)" "$(with_older_release_first)"
check_case "newest release is not the build's version" fail \
    "$(cat "$changelog")" "$(cat "$metainfo")" 0.0.1
check_case "changelog Debian cannot read" fail \
    "$(sed '1s/.*/weekcal 1.0.0 unstable/' "$changelog")" "$(cat "$metainfo")"
[ "$failures" -eq 0 ]
