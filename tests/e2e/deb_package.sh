#!/usr/bin/env bash
# Builds the .deb, unpacks it into a scratch root, runs the installed game there under Xvfb from a
# fresh XDG_DATA_HOME, and checks that it seeded its level files and user data.
set -euo pipefail
build="$(cd "$1" && pwd)"
source "$(dirname "$0")/lib/common.sh"
e2e_init deb_package

(cd "$build" && cpack -G DEB -B "$work/pkg" >/dev/null)
debs=("$work"/pkg/*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made ${#debs[@]} packages: ${debs[*]}"
deb=${debs[0]}
# The package stays small enough to fetch in a moment: 2 MB at most.
size=$(stat -c %s "$deb")
echo "package: $size bytes, installs $(dpkg-deb -f "$deb" Installed-Size) KiB"
[ "$size" -le 2000000 ] || fail "the package is $size bytes, over 2 MB"
info=$(dpkg-deb --info "$deb")
grep 'Section: games' <<<"$info" >/dev/null || fail "not in the games section: $info"
grep 'Depends: .*libsdl2' <<<"$info" >/dev/null || fail "does not depend on SDL2: $info"
dpkg-deb -x "$deb" "$work/root"
for f in usr/bin/velmora usr/bin/velmora-gen usr/share/velmora/atlas/index.txt \
         usr/share/velmora/music/music.ogg usr/share/velmora/fonts/ui.otf usr/share/velmora/fonts/ui-bold.otf \
         usr/share/velmora/fonts/ui-tc.otf usr/share/velmora/fonts/ui-tc-bold.otf usr/share/velmora/fonts/numbers.ttf \
         usr/share/applications/io.velmora.Velmora.desktop \
         usr/share/metainfo/io.velmora.Velmora.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/io.velmora.Velmora.svg \
         usr/share/icons/hicolor/256x256/apps/io.velmora.Velmora.png; do
  [ -e "$work/root/$f" ] || fail "missing in package: $f"
done

export XDG_DATA_HOME="$work/home" SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_DATA_HOME"
start_display
start_game "$work/game.log" "$work/root/usr/bin/velmora"
# The start screen follows the seeding of 408 files and the user data. Well under a second
# alone; the deadline allows for a machine busy with other tests.
wait_for_scene start 120
kill -TERM "$game"
wait_for_exit
[ "$game_status" -eq 0 ] || fail "the installed game exited with status $game_status"
data=$XDG_DATA_HOME/velmora
[ -f "$data/user_data.xml" ] || fail "no user data written"
for order in 3 4 5; do
  [ -f "$data/ms$order/level_1.txt" ] || fail "ms$order not seeded"
done
cmp "$data/ms3/level_1.txt" "$work/root/usr/share/velmora/ms3/level_1.txt" || fail "ms3/level_1.txt differs from the package's"
echo "installed game seeded its files"
