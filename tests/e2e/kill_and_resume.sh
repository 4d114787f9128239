#!/usr/bin/env bash
# A level left half done by a killed game: the real binary under Xvfb starts level 1 of 3 x 3
# with --play on a fresh data home, one tile is dragged onto its cell, and once the level file
# keeps it the game is SIGKILLed. Started again on the same data home, the tile must be where it
# was: the file still holds it, and the drags of the other tiles alone finish the level.
# Usage: kill_and_resume.sh BUILD_DIR
set -euo pipefail

BUILD=$(cd "${1:?usage: kill_and_resume.sh BUILD_DIR}" && pwd)
BIN=$BUILD/velmora
source "$(dirname "$0")/lib/common.sh"
e2e_init kill_and_resume

home=$work/home
export XDG_DATA_HOME=$home SDL_AUDIODRIVER=dummy LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE
data=$home/velmora
level=$data/ms3/level_1.txt

# Starts the game on level 1 and closes the help dialog, which opens by itself for a player who
# has never closed it with its own button.
play_level_1() {
  start_game "$1" "$BIN" --play 3 1
  wait_for_scene main
  find_window
  close_help
}

# The entry KEY of the level file: "KEY=value;" gives value.
entry() { tr -d '\n' <"$level" | tr ';' '\n' | sed -n "s/^$1=//p"; }

start_display
play_level_1 "$work/first.log"
wait_for_log "level files seeded"
[ -f "$level" ] || fail "level files were not seeded"
puzzle=$(entry PUZZLE)
[ "$(entry CURRENT)" = "$puzzle" ] || fail "a fresh level 1 does not start from its puzzle: $(cat "$level")"

moves=$(board_moves "$level")
read -r x0 y0 x1 y1 first number <<<"${moves%%$'\n'*}"
kept=$(awk -F, -v OFS=, -v k="$first" -v n="$number" '{ $(k + 1) = n; print }' <<<"$puzzle")
drag_tile "$x0" "$y0" "$x1" "$y1" "$first"
wait_for_text "$level" "CURRENT=$kept;"

kill -KILL "$game"
wait "$game" 2>/dev/null || true
game=""
[ "$(entry CURRENT)" = "$kept" ] || fail "the killed game's level file lost the tile: $(cat "$level")"

play_level_1 "$work/second.log"
[ "$(entry CURRENT)" = "$kept" ] || fail "opening the level again changed its board: $(cat "$level")"

# The first tile is on its cell: the rest of the drags, from a panel one tile shorter, win.
drag_moves "$(tail -n +2 <<<"$moves")"
wait_for_text "$level" "UNLOCKED=2;"
[ "$(entry CURRENT)" = "$puzzle" ] || fail "the won level does not go back to its puzzle: $(cat "$level")"
wait_for_text "$data/ms3/level_2.txt" "UNLOCKED=1;"
! grep -q "does not fit" "$game_log" || fail "the kept board was refused"
echo "kill_and_resume: the $number on cell $first outlived SIGKILL and the level was won from there"
