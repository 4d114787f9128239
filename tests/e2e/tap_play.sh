#!/usr/bin/env bash
# Level 1 of each order won with taps alone in a real window under Xvfb: the real binary starts
# with --play on a fresh data home, and xdotool clicks each free tile and then its cell at the
# points the play scene gives (no press moves). On the first board F1 and a typed ? (Shift+/ on
# the display's US layout, read from the text X types) open the help. Each win must open level 2.
# Usage: tap_play.sh BUILD_DIR
set -euo pipefail

BUILD=$(cd "${1:?usage: tap_play.sh BUILD_DIR}" && pwd)
BIN=$BUILD/velmora
source "$(dirname "$0")/lib/common.sh"
e2e_init tap_play

# Opens the help with the keys given to xdotool ($@), waits for it, and closes it with Escape.
help_by() {
  xdotool "$@"
  wait_for_log "(^|: )help open\$"
  xdotool key Escape
  wait_for_log "(^|: )help closed\$"
}

# Clicks each tile of board_moves' lines ($1), then its cell.
tap_moves() {
  local x0 y0 x1 y1 _
  while read -r x0 y0 x1 y1 _; do
    xdotool mousemove "$x0" "$y0" click 1 mousemove "$x1" "$y1" click 1
  done <<<"$1"
}

win_by_taps() {
  local order=$1 home=$work/home-$1
  export XDG_DATA_HOME=$home SDL_AUDIODRIVER=dummy LANG=C.UTF-8
  unset LC_ALL LC_MESSAGES LANGUAGE
  local data=$home/velmora
  start_game "$work/game-$order.log" "$BIN" --play "$order" 1
  wait_for_scene main
  find_window
  close_help
  wait_for_log "level files seeded"
  if [ "$order" -eq 3 ]; then
    help_by key F1
    help_by type '?'
  fi
  tap_moves "$(board_moves "$data/ms$order/level_1.txt")"
  wait_for_text "$data/ms$order/level_2.txt" "UNLOCKED=1;"
  expect_in "$data/ms$order/level_1.txt" "SLTUNLOCKED=1;"
  kill "$game"
  wait_for_exit 5
}

start_display
for order in 3 4 5; do win_by_taps "$order"; done
echo "tap_play: level 1 of each order won by taps; F1 and ? opened the help"
