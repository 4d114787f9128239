#!/usr/bin/env bash
# Builds the .deb, unpacks it into a scratch root, runs the installed game there under Xvfb from a
# fresh XDG_DATA_HOME, and checks that it seeded its level files and user data.
set -euo pipefail
build="$(cd "$1" && pwd)"
scratch="$(mktemp -d)"
source "$(dirname "$0")/../../scripts/xvfb-display.sh"
trap 'if [ -n "${game:-}" ]; then kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; fi; stop_xvfb; rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/pkg" >/dev/null)
deb="$(ls "$scratch"/pkg/*.deb)"
# Read once: grep -q leaves at the first match, and a dpkg-deb still writing into the closed pipe
# would fail the pipeline under pipefail.
info="$(dpkg-deb --info "$deb")"
grep -q 'Section: games' <<<"$info"
grep -q 'Depends: .*libsdl2' <<<"$info"
dpkg-deb -x "$deb" "$scratch/root"
for f in usr/bin/velmora usr/bin/velmora-gen usr/share/velmora/atlas/index.txt \
         usr/share/applications/io.velmora.Velmora.desktop \
         usr/share/metainfo/io.velmora.Velmora.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/io.velmora.Velmora.svg \
         usr/share/icons/hicolor/256x256/apps/io.velmora.Velmora.png; do
  [ -e "$scratch/root/$f" ] || { echo "missing in package: $f"; exit 1; }
done

export XDG_DATA_HOME="$scratch/home"
mkdir -p "$XDG_DATA_HOME"
start_xvfb
SDL_AUDIODRIVER=dummy "$scratch/root/usr/bin/velmora" >"$scratch/game.log" 2>&1 &
game=$!
# Seeding 408 files takes well under a second alone; allow for a machine busy with other tests.
for _ in $(seq 1 300); do
  [ -f "$XDG_DATA_HOME/velmora/user_data.xml" ] && [ -f "$XDG_DATA_HOME/velmora/ms5/level_200.txt" ] && break
  sleep 0.1
done
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
[ -f "$XDG_DATA_HOME/velmora/user_data.xml" ] || { echo "no user data written"; cat "$scratch/game.log"; exit 1; }
for order in 3 4 5; do
  [ -f "$XDG_DATA_HOME/velmora/ms$order/level_1.txt" ] || { echo "ms$order not seeded"; exit 1; }
done
cmp "$XDG_DATA_HOME/velmora/ms3/level_1.txt" "$scratch/root/usr/share/velmora/ms3/level_1.txt"
echo "installed game seeded its files"
