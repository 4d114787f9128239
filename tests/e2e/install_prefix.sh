#!/usr/bin/env bash
# `cmake --install` into a prefix, then the tree moved elsewhere: the moved game still finds its
# data beside its binary, starts under Xvfb from a fresh XDG_DATA_HOME and seeds its files there.
# Usage: install_prefix.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
source "$(dirname "$0")/lib/common.sh"
e2e_init install_prefix

cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
root=$work/moved
for f in bin/velmora bin/velmora-gen share/velmora/atlas/index.txt share/velmora/ms5/level_1.txt \
         share/applications/io.velmora.Velmora.desktop share/metainfo/io.velmora.Velmora.metainfo.xml \
         share/icons/hicolor/scalable/apps/io.velmora.Velmora.svg share/doc/velmora/README.md; do
  [ -e "$root/$f" ] || fail "not installed: $f"
done
for size in 48 64 128 256 512; do
  [ -s "$root/share/icons/hicolor/${size}x$size/apps/io.velmora.Velmora.png" ] || fail "no $size px icon"
done
squares=$("$root/bin/velmora-gen" 3) || fail "the moved velmora-gen does not run"
[[ "$squares" == *"2,7,6,9,5,1,4,3,8;"* ]] || fail "the moved velmora-gen printed $squares"

export XDG_DATA_HOME="$work/home" SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_DATA_HOME"
start_display
# Run from elsewhere, so nothing is found through the working folder.
start_game "$work/game.log" bash -c 'cd / && exec "$0"' "$root/bin/velmora"
data=$XDG_DATA_HOME/velmora
wait_for_scene start 120
kill -TERM "$game"
wait_for_exit
[ "$game_status" -eq 0 ] || fail "the moved game exited with status $game_status"
[ -f "$data/user_data.xml" ] || fail "no user data written"
cmp "$data/ms4/level_1.txt" "$root/share/velmora/ms4/level_1.txt" || fail "levels not seeded from the moved tree"
if grep -i "missing\|cannot" "$work/game.log" >/dev/null; then fail "the moved game missed something"; fi
echo "install_prefix: the moved install runs and seeds its files"
