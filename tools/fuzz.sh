#!/usr/bin/env bash
# Builds the libFuzzer targets (Clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded time, starting
# from a copy of its seed corpus. Fails on any finding: a crash, a sanitizer
# report, a leak, a timeout or a failed check of the target.
#
# WEEKCAL_FUZZ_SECONDS: run time of each target (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
install_missing_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"

seconds="${WEEKCAL_FUZZ_SECONDS:-60}"
cmake --preset fuzz
cmake --build --preset fuzz

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

passed=0
failed=0
for target in fuzz_date_reader fuzz_week_row; do
    echo "== $target for ${seconds} s"
    mkdir -p "$work/$target/corpus" "$work/$target/artifacts"
    cp fuzz/corpus/"$target"/* "$work/$target/corpus/"
    log="$work/$target/log"
    found=0
    build/fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$work/$target/artifacts/" \
        "$work/$target/corpus" >"$log" 2>&1 || found=1
    if compgen -G "$work/$target/artifacts/*" >/dev/null; then found=1; fi
    executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    coverage="$(grep -o 'cov: [0-9]*' "$log" | tail -1 || true)"
    echo "$target: ${executions:-?} executions in ${seconds} s, ${coverage:-cov: ?}"
    if [ "$found" -eq 0 ]; then
        passed=$((passed + 1))
        continue
    fi
    failed=$((failed + 1))
    tail -n 40 "$log"
    for artifact in "$work/$target/artifacts"/*; do
        [ -e "$artifact" ] || continue
        echo "finding: $(basename "$artifact") (base64 $(base64 -w0 "$artifact"))"
    done
done
echo "fuzzing: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
