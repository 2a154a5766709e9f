#!/usr/bin/env bash
# Runs check_links.py on a small tree with one good and one broken link
# (and links it must leave alone) and expects it to report exactly the broken
# one, with status 1.
set -euo pipefail
checker=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir "$tree/docs"
touch "$tree/docs/picture.png"
cat >"$tree/README.md" <<'MD'
# Cases

![a picture that is there](docs/picture.png)
[a page that is not](docs/gone.md#section)
[a web page](https://example.org/x) [an anchor](#cases)
`[in a code span](nowhere.md)`
MD
cat >"$tree/docs/notes.md" <<'MD'
[back to the README](../README.md#cases)
```
[in a code block](nowhere.md)
```
MD
status=0
output=$(python3 "$checker" "$tree") || status=$?
expected="README.md:4: docs/gone.md#section -> missing"
if [ "$status" -ne 1 ] || [ "$output" != "$expected" ]; then
    echo "expected status 1 and: $expected" >&2
    echo "got status $status and: $output" >&2
    exit 1
fi
echo "check_links.py reports the broken link and only it"
