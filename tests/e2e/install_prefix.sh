#!/usr/bin/env bash
# `cmake --install` into a prefix, then the tree moved elsewhere: the moved game still finds its
# data beside its binary, starts under Xvfb from a fresh XDG_DATA_HOME and seeds its files there.
# Usage: install_prefix.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
scratch="$(mktemp -d)"
source "$(dirname "$0")/../../scripts/xvfb-display.sh"
trap '[ -n "${game:-}" ] && kill "$game" 2>/dev/null; stop_xvfb; rm -rf "$scratch"' EXIT

fail() { echo "install_prefix: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$scratch/first" >/dev/null
mv "$scratch/first" "$scratch/moved"
root=$scratch/moved
for f in bin/velmora bin/velmora-gen share/velmora/atlas/index.txt share/velmora/ms5/level_1.txt \
         share/applications/io.velmora.Velmora.desktop share/metainfo/io.velmora.Velmora.metainfo.xml \
         share/icons/hicolor/scalable/apps/io.velmora.Velmora.svg share/doc/velmora/README.md; do
  [ -e "$root/$f" ] || fail "not installed: $f"
done
for size in 48 64 128 256 512; do
  [ -s "$root/share/icons/hicolor/${size}x$size/apps/io.velmora.Velmora.png" ] || fail "no $size px icon"
done
"$root/bin/velmora-gen" 3 | grep -q "2,7,6,9,5,1,4,3,8;" || fail "the moved velmora-gen does not run"

export XDG_DATA_HOME="$scratch/home" SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_DATA_HOME"
start_xvfb
# Run from elsewhere, so nothing is found through the working folder.
(cd / && exec "$root/bin/velmora") >"$scratch/game.log" 2>&1 &
game=$!
data=$XDG_DATA_HOME/velmora
for _ in $(seq 1 100); do
  [ -f "$data/user_data.xml" ] && [ -f "$data/ms5/level_1.txt" ] && break
  sleep 0.1
done
kill -0 "$game" 2>/dev/null || fail "the moved game ended: $(cat "$scratch/game.log")"
kill -TERM "$game"
wait "$game" || fail "the moved game exited with status $?"
game=
[ -f "$data/user_data.xml" ] || fail "no user data written"
cmp "$data/ms4/level_1.txt" "$root/share/velmora/ms4/level_1.txt" || fail "levels not seeded from the moved tree"
if grep -qi "missing\|cannot" "$scratch/game.log"; then fail "the moved game missed something: $(cat "$scratch/game.log")"; fi
echo "install_prefix: the moved install runs and seeds its files"
