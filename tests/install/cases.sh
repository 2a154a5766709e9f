# A table of cases for a check: each case runs the check on edited input and
# states whether it must pass. Sourced; the caller sets `work` (a temporary
# folder) and ends with `[ "$failures" -eq 0 ]`.
failures=0

# Usage: expect_verdict NAME EXPECTED(pass|fail) COMMAND [ARG ...]
expect_verdict() {
    local name=$1 expected=$2 verdict=pass
    shift 2
    "$@" >"$work/output" 2>&1 || verdict=fail
    if [ "$verdict" = "$expected" ]; then
        echo "ok: $name ($verdict)"
    else
        echo "WRONG: $name: expected $expected, got $verdict"
        cat "$work/output"
        failures=$((failures + 1))
    fi
}
