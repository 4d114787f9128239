#!/usr/bin/env bash
# A shipped data folder that is empty or damaged stops the start at once with status 1 and a log
# line that names what is missing (and a message box, where there is a display to show it on).
# Without a display, or on the dummy video driver with one at hand, nothing waits for a click.
# Usage: missing_data.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
source "$(dirname "$0")/lib/common.sh"
e2e_init missing_data
export XDG_DATA_HOME=$work/home SDL_AUDIODRIVER=dummy LANG=C.UTF-8
mkdir -p "$work/empty"

# expect_refusal NAME PATTERN...: the game started with $game ends with status 1, its log says
# it cannot start and matches every PATTERN, and it opened no window.
expect_refusal() {
  local name=$1 pattern
  shift
  wait_for_log "cannot start: " 10
  for pattern in "$@"; do grep -q -- "$pattern" "$game_log" || fail "$name: the log does not say '$pattern'"; done
  wait_for_exit 10
  [ "$game_status" -eq 1 ] || fail "$name: exit status $game_status, not 1"
  if grep -q "first frame presented" "$game_log"; then fail "$name: a window opened"; fi
  echo "missing_data: $name ends with status 1"
}

every_pack=("atlas: no readable index.txt" "language: no readable index.txt" "music: no readable index.txt"
  "ms3: no readable index.txt" "ms5: no readable index.txt" "font ui is missing" "font numbers is missing")

(
  unset DISPLAY WAYLAND_DISPLAY
  start_game "$work/no-display.log" env VELMORA_DATA_DIR="$work/empty" "$build/velmora"
  expect_refusal "no display" "$work/empty" "${every_pack[@]}"
)

# A copy of the shipped folder with one pack damaged: its index lists a file that is not there.
damaged=$work/damaged
mkdir -p "$damaged"
for pack in "$build"/data/*; do ln -s "$pack" "$damaged/$(basename "$pack")"; done
rm "$damaged/ms4"
mkdir "$damaged/ms4"
printf 'level_1.txt\n' >"$damaged/ms4/index.txt"

start_display  # SDL would put its message box on it whatever the video driver
start_game "$work/dummy.log" env SDL_VIDEODRIVER=dummy VELMORA_DATA_DIR="$damaged" "$build/velmora"
expect_refusal "a damaged pack on the dummy driver" "ms4: index.txt lists level_1.txt, which is missing"
if grep -q "atlas:" "$work/dummy.log"; then fail "a whole pack was called damaged"; fi

[ ! -e "$XDG_DATA_HOME/velmora/ms3" ] || fail "a refused start wrote level files"

# Only the fonts a run draws with are needed (a browser brings its language's alone): without the
# traditional Chinese font, a game in that language is refused and an English one starts.
no_tc=$work/no-tc
mkdir -p "$no_tc/fonts"
for pack in "$build"/data/*; do [ "$(basename "$pack")" = fonts ] || ln -s "$pack" "$no_tc/$(basename "$pack")"; done
for font in "$build"/data/fonts/*; do
  case $(basename "$font") in ui-tc*) ;; *) ln -s "$font" "$no_tc/fonts/" ;; esac
done
start_game "$work/no-tc.log" env SDL_VIDEODRIVER=dummy LANG=zh_TW.UTF-8 VELMORA_DATA_DIR="$no_tc" "$build/velmora"
expect_refusal "traditional Chinese without its font" "font ui-tc is missing"
start_game "$work/no-tc-english.log" env SDL_VIDEODRIVER=dummy XDG_DATA_HOME="$work/home-english" \
  VELMORA_DATA_DIR="$no_tc" "$build/velmora"
wait_for_log "first frame presented" 10
kill -TERM "$game"
wait_for_exit 10
echo "missing_data: an English game starts without the traditional Chinese font"

echo "missing_data: ok"
