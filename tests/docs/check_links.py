#!/usr/bin/env python3
"""Checks that every relative link and image in README.md, README.ko.md and
docs/*.md points at a file or folder that exists.

Usage: check_links.py ROOT

Reads the Markdown links [text](path) and images ![text](path) outside code
blocks and code spans. Web and mail links (http:, https:, mailto:) and links
to an anchor of the same page (#name) are left alone; an anchor after a path
is dropped. A path is taken relative to the folder of the file it is in.
Prints each broken link as FILE:LINE: link -> missing and exits with status 1
if there is any, 0 otherwise.
"""
import pathlib
import re
import sys

# The target of [text](target) or ![text](target), with an optional title.
LINK = re.compile(r'!?\[[^\]]*\]\(\s*<?([^)\s>]+)>?(?:\s+"[^"]*")?\s*\)')
CODE_SPAN = re.compile(r'`[^`]*`')
FENCE = re.compile(r'^\s*(```|~~~)')
EXTERNAL = ('http://', 'https://', 'mailto:')


def markdown_files(root):
    """README.md, README.ko.md and docs/*.md of ROOT, those that exist."""
    files = [root / 'README.md', root / 'README.ko.md']
    files += sorted((root / 'docs').glob('*.md'))
    return [f for f in files if f.is_file()]


def links(text):
    """(line number, target) of each link outside code, in order."""
    in_fence = False
    for number, line in enumerate(text.splitlines(), start=1):
        if FENCE.match(line):
            in_fence = not in_fence
            continue
        if in_fence:
            continue
        for match in LINK.finditer(CODE_SPAN.sub('', line)):
            yield number, match.group(1)


def broken_links(root):
    """Lines 'FILE:LINE: link -> missing' for each link to no file."""
    found = []
    for path in markdown_files(root):
        for number, target in links(path.read_text(encoding='utf-8')):
            if target.startswith(EXTERNAL) or target.startswith('#'):
                continue
            file_part = target.split('#', 1)[0]
            if not (path.parent / file_part).exists():
                shown = path.relative_to(root)
                found.append(f'{shown}:{number}: {target} -> missing')
    return found


def main(argv):
    if len(argv) != 2:
        print('usage: check_links.py ROOT', file=sys.stderr)
        return 2
    root = pathlib.Path(argv[1])
    found = broken_links(root)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
