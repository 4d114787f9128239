#!/usr/bin/env bash
# The level pack builder reproduces the committed packs in assets/levels byte for byte.
# Usage: bash levelpack.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$1/velmora-levelpack" "$work" > "$work/curve.txt"
diff -r --exclude=curve.txt "$work" "$root/assets/levels"
for pack in ms3 ms4 ms5; do
  diff <(ls "$root/assets/levels/$pack" | grep '^level_' | sort -V) "$root/assets/levels/$pack/index.txt" \
    || { echo "FAIL: $pack/index.txt does not list its level files in order" >&2; exit 1; }
done
echo "levelpack: ok"
