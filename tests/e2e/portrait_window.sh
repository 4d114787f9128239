#!/usr/bin/env bash
# A level won in a window taller than wide: the real binary under Xvfb starts level 1 of 4 x 4
# with --play on a fresh data home, its window is resized to 720 x 1280 (the board on top, the
# free panel below it), and every free tile is dragged onto its cell at the points the play scene
# gives for that shape. The win must open level 2.
# Usage: portrait_window.sh BUILD_DIR
set -euo pipefail

BUILD=$(cd "${1:?usage: portrait_window.sh BUILD_DIR}" && pwd)
BIN=$BUILD/velmora
source "$(dirname "$0")/lib/common.sh"
e2e_init portrait_window

home=$work/home
export XDG_DATA_HOME=$home SDL_AUDIODRIVER=dummy LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE
export XVFB_SCREEN=1600x1600x24  # room for the window's 1280 rows
data=$home/velmora

start_display
start_game "$work/game.log" "$BIN" --play 4 1
wait_for_scene main
find_window
close_help
wait_for_log "level files seeded"

xdotool windowsize "$WINDOW" 720 1280
wait_for_log "(^|: )layout 720x1280\$"
find_window
[ "${WIDTH}x$HEIGHT" = 720x1280 ] || fail "the window is ${WIDTH}x$HEIGHT, not 720x1280"

drag_moves "$(board_moves "$data/ms4/level_1.txt")"
wait_for_text "$data/ms4/level_2.txt" "UNLOCKED=1;"
expect_in "$data/ms4/level_1.txt" "UNLOCKED=2;"
echo "portrait_window: level 1 of 4 x 4 won in a 720x1280 window"
