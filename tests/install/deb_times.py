#!/usr/bin/env python3
"""Prints every time stored in a Debian package, one line each: the time of
each member of the ar archive, then the time of each entry of the control
and data archives, as seconds since 1970 with the entry's name.

Usage: deb_times.py PACKAGE.deb
"""
import io
import sys
import tarfile


def ar_members(data):
    """Yields (name, mtime, content) of each member of an ar archive."""
    if data[:8] != b"!<arch>\n":
        raise ValueError("not an ar archive")
    offset = 8
    while offset < len(data):
        header = data[offset:offset + 60]
        name = header[0:16].decode().strip().rstrip("/")
        mtime = int(header[16:28])
        size = int(header[48:58])
        yield name, mtime, data[offset + 60:offset + 60 + size]
        offset += 60 + size + (size % 2)


def main():
    with open(sys.argv[1], "rb") as package:
        data = package.read()
    for name, mtime, content in ar_members(data):
        print(mtime, name)
        if name.startswith(("control.tar", "data.tar")):
            with tarfile.open(fileobj=io.BytesIO(content)) as archive:
                for entry in archive:
                    print(entry.mtime, f"{name}:{entry.name}")


main()
