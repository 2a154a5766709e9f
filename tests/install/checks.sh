# Checks shared by the install and package tests: PREFIX is an installed
# tree (ROOT/usr). Validators run when present; the set-up installs them.

check_installed_tree() {
    local prefix=$1
    local id=org.weekcal.weekcal
    local findings
    # Each validator must find nothing at all: its hints and infos count
    # too, and they go to standard output with an exit status of 0.
    if command -v desktop-file-validate >/dev/null; then
        findings=$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1) &&
            [ -z "$findings" ] || { echo "desktop-file-validate: $findings"; return 1; }
    else
        echo "desktop-file-validate not installed: desktop entry not validated"
    fi
    # The launcher and its "This week" action as GNOME's launchers read them.
    if /usr/bin/python3 -c 'import gi' 2>/dev/null; then
        /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/check_launcher.py" "$prefix"
    else
        echo "python3-gi not installed: launcher action not read"
    fi
    if command -v appstreamcli >/dev/null; then
        # Everything but the verdict line is a finding, whatever its severity.
        findings=$(LC_ALL=C.UTF-8 appstreamcli validate --no-net --pedantic --strict \
            "$prefix/share/metainfo/$id.metainfo.xml" 2>&1) &&
            [ "$findings" = "✔ Validation was successful." ] ||
            { echo "appstreamcli $(appstreamcli --version | awk '{print $NF}'): $findings"; return 1; }
        # The whole tree as lintian has it checked: the metadata with the
        # desktop entry it launches and the icons.
        findings=$(LC_ALL=C.UTF-8 appstreamcli validate-tree --no-net --pedantic --strict \
            "$(dirname "$prefix")" 2>&1) &&
            [ "$findings" = "✔ Validation was successful." ] ||
            { echo "appstreamcli validate-tree: $findings"; return 1; }
    else
        echo "appstreamcli not installed: AppStream metadata not validated"
    fi
    grep -qx 'Exec=weekcal' "$prefix/share/applications/$id.desktop"
    grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop"
    grep -qx 'Categories=Qt;Office;Calendar;' "$prefix/share/applications/$id.desktop"
    test -x "$prefix/bin/weekcal"
    local png size
    for png in "$prefix"/share/icons/hicolor/*x*/apps/$id.png; do
        size=${png#"$prefix/share/icons/hicolor/"}
        size=${size%%/*}
        # PNG header: width and height are the big-endian words at 16 and 20.
        [ "$(od -An -tu1 -j16 -N8 "$png" | awk '{print ($3*256+$4) "x" ($7*256+$8)}')" = "$size" ] ||
            { echo "$png is not $size"; return 1; }
    done
}
