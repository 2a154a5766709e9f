#!/usr/bin/env bash
# Shows that check_depends.sh tells the Depends field this system's tools
# write from ones that would not fit this release: each case edits the field
# that dpkg-shlibdeps gives the program here and states whether the check
# must pass.
# Usage: check_depends_cases.sh PROGRAM CONTROL
set -euo pipefail
program=$(realpath "$1")
control=$2
checker=$(dirname "$0")/check_depends.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/debian"
cp "$control" "$work/debian/control"
# Its warning that the program is not in a package's tree yet is no news.
libraries=$(cd "$work" && dpkg-shlibdeps -O "$program" 2> >(grep -v 'should already be installed' >&2) |
    sed -n 's/^shlibs:Depends=//p')
real="$libraries, qt6-qpa-plugins, fonts-dejavu-core, fonts-nanum | fonts-noto-cjk"
echo "Depends here: $real"

# Qt's core library is packaged as libqt6core6 on Debian 12 and as
# libqt6core6t64 from Debian 13 on: the other release's name.
case "$real" in
    *libqt6core6t64\ *) other_release=${real/libqt6core6t64 /libqt6core6 } ;;
    *libqt6core6\ *) other_release=${real/libqt6core6 /libqt6core6t64 } ;;
    *) echo "no Qt core library in: $real"; exit 1 ;;
esac

source "$(dirname "$0")/cases.sh"
check_case() { # NAME EXPECTED(pass|fail) DEPENDS
    expect_verdict "$1" "$2" bash "$checker" "$program" "$3"
}

check_case "as dpkg-shlibdeps writes it here" pass "$real"
check_case "the other release's name of Qt's core library" fail "$other_release"
check_case "a lowest version newer than the installed one" fail \
    "$(sed -E 's/libc6 \(>= [^)]*\)/libc6 (>= 99)/' <<<"$real")"
check_case "a library package missing" fail "$(sed -E 's/libstdc\+\+6 \([^)]*\), //' <<<"$real")"
check_case "a library package the program does not link" fail \
    "${real/, qt6-qpa-plugins/, libqt6network6 (>= 6.1.2), qt6-qpa-plugins}"
check_case "a library package without its version" fail "$(sed -E 's/libc6 \([^)]*\)/libc6/' <<<"$real")"
check_case "the Qt platform plugins missing" fail "${real/ qt6-qpa-plugins,/}"
check_case "only one of the Hangul fonts" fail "${real/fonts-nanum | /}"
[ "$failures" -eq 0 ]
