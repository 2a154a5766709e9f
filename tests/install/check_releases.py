#!/usr/bin/env python3
"""Checks that the changelog and the AppStream metadata name the same
releases: the same versions with the same dates (UTC), newest first, and
that the newest is the version the build carries.

The changelog is read with dpkg-parsechangelog, Debian's own reader, so a
changelog that Debian's tools cannot read fails too.

Usage: check_releases.py CHANGELOG METAINFO VERSION
"""
import datetime
import email.utils
import subprocess
import sys
import xml.etree.ElementTree as ElementTree


def changelog_releases(path):
    """(version, YYYY-MM-DD) of each changelog entry, in file order."""
    text = subprocess.run(
        ["dpkg-parsechangelog", "-l", path, "--all", "--format", "rfc822"],
        check=True, capture_output=True, text=True).stdout
    releases = []
    for stanza in text.strip().split("\n\n"):
        fields = dict(line.split(": ", 1) for line in stanza.splitlines()
                      if ": " in line and not line.startswith(" "))
        date = email.utils.parsedate_to_datetime(fields["Date"])
        releases.append((fields["Version"],
                         date.astimezone(datetime.timezone.utc).date().isoformat()))
    return releases


def metainfo_releases(path):
    """(version, date) of each AppStream release, in file order."""
    root = ElementTree.parse(path).getroot()
    return [(release.get("version"), release.get("date"))
            for release in root.findall("./releases/release")]


def main():
    changelog, metainfo, version = sys.argv[1:4]
    in_changelog = changelog_releases(changelog)
    in_metainfo = metainfo_releases(metainfo)
    print("changelog:", in_changelog)
    print("metainfo: ", in_metainfo)
    if in_changelog != in_metainfo:
        sys.exit("the changelog and the AppStream releases differ")
    if not in_changelog or in_changelog[0][0] != version:
        sys.exit(f"the newest release is not the build's version {version}")


main()
