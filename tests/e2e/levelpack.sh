#!/usr/bin/env bash
# The level pack builder reproduces the committed packs in assets/levels byte for byte.
# Usage: bash levelpack.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$(dirname "$0")/lib/common.sh"
e2e_init levelpack
"$1/velmora-levelpack" "$work" > "$work/curve.txt"
diff -r --exclude=curve.txt "$work" "$root/assets/levels"
for pack in ms3 ms4 ms5; do
  diff <(ls "$root/assets/levels/$pack" | grep '^level_' | sort -V) "$root/assets/levels/$pack/index.txt" \
    || fail "$pack/index.txt does not list its level files in order"
done
echo "levelpack: ok"
