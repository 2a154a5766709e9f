#!/usr/bin/env bash
# Builds the libFuzzer targets (Clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs them. Fails on any finding: a crash,
# a sanitizer report, a leak, a hang or a failed check of the target.
#
#   tools/fuzz.sh                    the fixed run of the test command
#   tools/fuzz.sh --explore [SECS]   open-ended fuzzing (default 1800 s a target)
#
# The fixed run replays each target's committed inputs (fuzz/corpus/ and
# fuzz/regressions/) and then makes a fixed number of mutations from a fixed
# seed, with address-space randomisation off: the same commit explores the
# same inputs on every run, so whatever it can find is found every time.
# WEEKCAL_FUZZ_RUNS sets the number of executions of each target; without
# it each makes 1,000,000, but fuzz_user_holidays 300,000: its inputs are
# whole files of many lines, and a million of them take close to a minute;
# and fuzz_ics_reader 20,000: each of its inputs is parsed by libical and
# expanded for a year, a millisecond or more an input (60,000 took over
# 100 s).
#
# --explore starts from a random seed, runs for SECS of wall time and keeps
# the corpus it grows in build/fuzz/explore/ for the next exploration. An
# input that fails is kept in build/fuzz/explore/<target>/findings-<time>/; commit
# it to fuzz/regressions/<target>/ together with its fix, so that the fixed
# run replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
install_missing_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"

mode=fixed
seconds=1800
if [ "${1:-}" = "--explore" ]; then
    mode=explore
    seconds="${2:-$seconds}"
elif [ "$#" -gt 0 ]; then
    echo "usage: tools/fuzz.sh [--explore [SECONDS]]" >&2
    exit 2
fi
# The executions of the fixed run of target $1.
runs_of() {
    if [ -n "${WEEKCAL_FUZZ_RUNS:-}" ]; then
        echo "$WEEKCAL_FUZZ_RUNS"
    elif [ "$1" = fuzz_user_holidays ]; then
        echo 300000
    elif [ "$1" = fuzz_ics_reader ]; then
        echo 20000
    else
        echo 1000000
    fi
}

cmake --preset fuzz
cmake --build --preset fuzz

# The sanitizers' options of the sanitized test build (CMakePresets.json),
# so that both releases fuzz alike: Clang 19 would otherwise also check
# stack use after return, which Clang 14 leaves off, at several times the
# cost of each run.
preset_option() {
    sed -n "s/^ *\"$1\": \"\(.*\)\",\?$/\1/p" CMakePresets.json
}
ASAN_OPTIONS="$(preset_option ASAN_OPTIONS)"
UBSAN_OPTIONS="$(preset_option UBSAN_OPTIONS)"
export ASAN_OPTIONS UBSAN_OPTIONS
echo "ASAN_OPTIONS=$ASAN_OPTIONS UBSAN_OPTIONS=$UBSAN_OPTIONS"

# Coverage features include the bits of compared values, and some compared
# values are addresses: with the address space laid out at random, two runs
# of one seed part ways. setarch -R turns the randomisation off for the
# fuzzer alone.
fixed_layout=()
if setarch -R true 2>/dev/null; then
    fixed_layout=(setarch -R)
elif [ "$mode" = fixed ]; then
    echo "warning: setarch -R is not permitted here; mutations may differ from run to run" >&2
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Runs target $1 and writes what it found to $work/$1.result: its summary
# line, then "passed" or "failed" and, when it failed, the log's end and
# each finding.
fuzz_target() {
    local target=$1 runs corpus findings options found=0 started=$SECONDS
    local log="$work/$target.log" result="$work/$target.result"
    if [ "$mode" = fixed ]; then
        runs="$(runs_of "$target")"
        corpus="$work/$target/corpus"
        findings="$work/$target/findings"
        options=(-seed=1 -runs="$runs" -reload=0)
    else
        corpus="build/fuzz/explore/$target/corpus"
        findings="build/fuzz/explore/$target/findings-$(date -u +%Y%m%dT%H%M%SZ)"
        options=(-seed=0 -max_total_time="$seconds")
    fi
    mkdir -p "$corpus" "$findings"
    cp fuzz/corpus/"$target"/* "$corpus/"
    if compgen -G "fuzz/regressions/$target/*" >/dev/null; then
        cp fuzz/regressions/"$target"/* "$corpus/"
    fi
    # -timeout only stops a hung input: one execution takes microseconds.
    "${fixed_layout[@]}" build/fuzz/fuzz/"$target" "${options[@]}" -timeout=300 \
        -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$findings/" \
        "$corpus" >"$log" 2>&1 || found=1
    if compgen -G "$findings/*" >/dev/null; then found=1; else rmdir "$findings"; fi
    local executions final
    executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    final="$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | sed 's/^#[0-9]*[[:space:]]*DONE *//;s/ *exec\/s.*//' || true)"
    {
        echo "$target: ${executions:-?} executions in $((SECONDS - started)) s; ${final:-no final line}"
        if [ "$found" -eq 0 ]; then
            echo passed
        else
            echo failed
            tail -n 40 "$log"
            for finding in "$findings"/*; do
                [ -e "$finding" ] || continue
                echo "finding: $finding (base64 $(base64 -w0 "$finding"))"
            done
        fi
    } >"$result"
}

# The targets run side by side, as many at a time as there are processors:
# each is one process whose inputs follow from its seed and its number of
# executions alone, so running beside another changes only how long it
# takes. Their reports follow in a fixed order.
targets=(fuzz_date_reader fuzz_week_row fuzz_command_line fuzz_user_holidays fuzz_ics_reader)
for target in "${targets[@]}"; do
    if [ "$mode" = fixed ]; then
        echo "== $target: committed inputs, then $(runs_of "$target") executions from seed 1"
    else
        echo "== $target: exploring for $seconds s from a random seed"
    fi
done
running=()
for target in "${targets[@]}"; do
    if [ "${#running[@]}" -ge "$(nproc)" ]; then
        wait "${running[0]}" || true
        running=("${running[@]:1}")
    fi
    fuzz_target "$target" &
    running+=("$!")
done
wait

passed=0
failed=0
for target in "${targets[@]}"; do
    result="$work/$target.result"
    if [ "$(sed -n 2p "$result" 2>/dev/null)" = passed ]; then
        passed=$((passed + 1))
        head -n 1 "$result"
    else
        failed=$((failed + 1))
        sed 2d "$result" 2>/dev/null || echo "$target: no result"
    fi
done
echo "fuzzing: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
