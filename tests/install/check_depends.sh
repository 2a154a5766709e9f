#!/usr/bin/env bash
# Checks a package's Depends field against the system it was built on,
# without asking dpkg-shlibdeps, which wrote it:
# - the libraries: each library the program links (its NEEDED entries,
#   found where the dynamic linker finds them) belongs to an installed
#   package, and exactly those packages are named, each as `NAME (>= V)`
#   with V no newer than the installed version. So Debian 12's package names
#   and versions fail on Debian 13 and the other way round (Qt's core
#   library is in libqt6core6 on Debian 12, in libqt6core6t64 on Debian 13);
# - after them, in this order: the Qt platform plugins, DejaVu Sans and a
#   font with Hangul;
# - every one of them, libraries and the rest, is satisfied by what is
#   installed here, so the package installs on the release it was built for.
# Prints what is wrong and exits 1.
# Usage: check_depends.sh PROGRAM DEPENDS
set -euo pipefail
program=$1
depends=$2
others=('qt6-qpa-plugins' 'fonts-dejavu-core' 'fonts-nanum | fonts-noto-cjk')
failed=0
wrong() {
    echo "$*"
    failed=1
}

# The other name of PATH on a merged /usr: dpkg knows a file under the path
# its package ships it at, which may be the /usr or the / one.
other_path() { # PATH
    case "$1" in
        /usr/*) echo "${1#/usr}" ;;
        *) echo "/usr$1" ;;
    esac
}

# The installed version of PACKAGE, or nothing.
installed_version() { # PACKAGE
    { dpkg-query -W -f='${db:Status-Abbrev} ${Version}\n' "$1" 2>/dev/null || true; } |
        awk '$1 == "ii" {print $2}'
}

# The library packages the program needs on this system.
needed=$(readelf -dW "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
[ -n "$needed" ] || { echo "$program links no library"; exit 1; }
resolved=$(ldd "$program")
paths=()
for library in $needed; do
    path=$(awk -v lib="$library" '$1 == lib && $2 == "=>" {print $3}' <<<"$resolved")
    [ -n "$path" ] || { wrong "$library: not found by the dynamic linker"; continue; }
    paths+=("$path")
done
# One search of dpkg's database for all of them (each search reads all of
# it); a path it does not know under either name belongs to no package.
owners=$({ dpkg-query -S "${paths[@]}" $(for path in "${paths[@]}"; do other_path "$path"; done) \
    2>/dev/null || true; } | grep -v '^diversion by')
expected=()
for path in "${paths[@]}"; do
    package=$(awk -v a="$path" -v b="$(other_path "$path")" '$NF == a || $NF == b {print $1; exit}' <<<"$owners" |
        sed 's/[:,].*//')
    [ -n "$package" ] || { wrong "$path belongs to no installed package"; continue; }
    expected+=("$package")
done
expected_list=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort -u)

# The field's items, split at the commas.
items=()
while IFS= read -r item; do
    items+=("$item")
done < <(sed 's/, */\n/g' <<<"$depends")
count=${#items[@]}
libraries=$((count - ${#others[@]}))
[ "$libraries" -ge 0 ] || { echo "too few dependencies: $depends"; exit 1; }

named=()
for item in "${items[@]:0:libraries}"; do
    if [[ $item =~ ^([a-z0-9][a-z0-9.+-]+)\ \(\>=\ ([^\ \)]+)\)$ ]]; then
        name=${BASH_REMATCH[1]}
        version=${BASH_REMATCH[2]}
        named+=("$name")
        have=$(installed_version "$name")
        if [ -z "$have" ]; then
            wrong "$item: $name is not installed here"
        elif ! dpkg --compare-versions "$have" ge "$version"; then
            wrong "$item: installed here is $have"
        fi
    else
        wrong "$item: not a library package with a lowest version"
    fi
done
named_list=$(printf '%s\n' "${named[@]}" | LC_ALL=C sort -u)
[ "$named_list" = "$expected_list" ] ||
    wrong "library packages named: $(xargs <<<"$named_list"); the program's libraries are in: $(xargs <<<"$expected_list")"
[ "$(printf '%s\n' "${named[@]}" | LC_ALL=C sort | uniq -d)" = "" ] ||
    wrong "a library package is named twice: $depends"

for ((i = 0; i < ${#others[@]}; i++)); do
    item=${items[libraries + i]}
    [ "$item" = "${others[i]}" ] || { wrong "dependency $((libraries + i + 1)) is '$item', not '${others[i]}'"; continue; }
    satisfied=false
    for alternative in ${item//|/ }; do
        [ -n "$(installed_version "$alternative")" ] && satisfied=true
    done
    $satisfied || wrong "$item: none installed here"
done
exit $failed
