#!/usr/bin/env bash
# Checks an ELF executable for the hardening that Debian's build flags give
# and lintian looks for, one line per feature:
#   stack protector  imports __stack_chk_fail
#   fortify          calls of libc functions that have a checked form go to
#                    the checked __*_chk form; as lintian judges it, a binary
#                    fails only when it calls such functions and none of
#                    them in the checked form. With --require-fortified at
#                    least one checked call must be there.
#   RELRO, BIND_NOW  a GNU_RELRO segment and the NOW flag
#   PIE              an ELF of type DYN with the PIE flag
# Prints each verdict and exits 1 if any is missing.
# Usage: check_hardening.sh [--require-fortified] BINARY
set -euo pipefail
require_fortified=false
if [ "$1" = --require-fortified ]; then
    require_fortified=true
    shift
fi
binary=$1
failed=0
verdict() { # FEATURE OK? DETAIL
    if [ "$2" = yes ]; then
        echo "$1: yes $3"
    else
        echo "$1: MISSING $3"
        failed=1
    fi
}

imports=$(nm -D --undefined-only "$binary" | awk '{print $NF}' | sed 's/@.*//' | LC_ALL=C sort -u)

grep -qx __stack_chk_fail <<<"$imports" && ok=yes || ok=no
verdict "stack protector" $ok "(__stack_chk_fail)"

# The functions glibc has a checked form of, from the C library itself; the
# memory copies lintian leaves out (their plain forms are inlined or called
# with sizes the compiler cannot know, so they give false alarms).
libc=$(ldd "$binary" | awk '$1 ~ /^libc\.so/ {print $3}')
checkable=$(nm -D --defined-only "$libc" | awk '{print $NF}' | sed 's/@.*//' |
    sed -n 's/^__\(.*\)_chk$/\1/p' | grep -vxE '(w?mem(cpy|move|set))' | LC_ALL=C sort -u)
checked=$(sed -n 's/^__\(.*\)_chk$/\1/p' <<<"$imports" | LC_ALL=C comm -12 - <(echo "$checkable") | xargs)
unchecked=$(LC_ALL=C comm -12 <(echo "$imports") <(echo "$checkable") | xargs)
if [ -n "$checked" ]; then
    ok=yes
elif [ -n "$unchecked" ] || $require_fortified; then
    ok=no
else
    ok=yes
fi
if [ -z "$checked$unchecked" ]; then
    verdict fortify $ok "(no call of a function that has a checked form)"
else
    verdict fortify $ok "(checked: ${checked:-none}; unchecked: ${unchecked:-none})"
fi

readelf -lW "$binary" | grep -q GNU_RELRO && ok=yes || ok=no
verdict RELRO $ok ""
dynamic=$(readelf -dW "$binary")
grep -Eq 'FLAGS_1.* NOW' <<<"$dynamic" && ok=yes || ok=no
verdict BIND_NOW $ok ""
readelf -hW "$binary" | grep -q 'Type:.*DYN' && grep -Eq 'FLAGS_1.* PIE' <<<"$dynamic" && ok=yes || ok=no
verdict PIE $ok ""
exit $failed
