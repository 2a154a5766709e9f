#!/usr/bin/env bash
# Shows that check_hardening.sh notices each missing feature: BINARY is built
# without any of them, and the check must fail and name all five.
# Usage: check_unhardened.sh BINARY
set -uo pipefail
output=$(bash "$(dirname "$0")/check_hardening.sh" --require-fortified "$1")
status=$?
echo "$output"
[ "$status" -ne 0 ] || { echo "the check passed a binary built without hardening"; exit 1; }
for feature in 'stack protector' fortify RELRO BIND_NOW PIE; do
    grep -q "^$feature: MISSING" <<<"$output" || { echo "not reported missing: $feature"; exit 1; }
done
echo "every missing feature was reported"
