#!/usr/bin/env bash
# Boards that are no level, opened from the command line: the real binary under Xvfb opens the
# daily board of a date, a new board and a board by its code, one tile is dragged onto its cell,
# and the game is asked to quit. Opened again the same way, the board must come back with the tile
# on its cell: the drags of the other tiles alone win it, and the win lands in stats.xml. The bad
# arguments of each option end the game at once with one line and status 2.
# Usage: outside_boards.sh BUILD_DIR
set -euo pipefail

BUILD=$(cd "${1:?usage: outside_boards.sh BUILD_DIR}" && pwd)
BIN=$BUILD/velmora
source "$(dirname "$0")/lib/common.sh"
e2e_init outside_boards

home=$work/home
export XDG_DATA_HOME=$home SDL_AUDIODRIVER=dummy LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE
data=$home/velmora
boards=$data/boards

for bad in "--daily" "--daily 7" "--daily 3 2027-13-01" "--daily 3 2027-01-04 x" "--new 3" "--new 3 0" \
  "--new 2 3" "--code" "--code 3ZZZZZZ" "--code 32T2EK7"; do
  status=0
  # shellcheck disable=SC2086
  "$BIN" $bad >"$work/out" 2>"$work/err" </dev/null || status=$?
  [ "$status" -eq 2 ] || fail "'$bad' ended with status $status, not 2"
  [ ! -s "$work/out" ] || fail "'$bad' printed on stdout: $(cat "$work/out")"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "'$bad' printed more than one line: $(cat "$work/err")"
done
[ ! -e "$data" ] || fail "a bad argument made the player's folder"

# The board file in the boards folder that holds $1, once there is one.
wait_for_board_file() {
  local deadline=$((SECONDS + E2E_TIMEOUT + 1)) found
  until found=$(grep -lx -- "$1" "$boards"/*.txt 2>/dev/null); do
    [ "$SECONDS" -lt "$deadline" ] || fail "no board file holds $1 after $E2E_TIMEOUT s: $(ls "$boards" 2>&1)"
    sleep 0.05
  done
  echo "${found%%$'\n'*}"
}

open_board() {
  start_game "$1" "$BIN" "${@:2}"
  wait_for_scene main
  find_window
  wait_for_log "^(INFO: )?playing .* \(code [0-9A-Z]+\)\$"
  close_help
}

quit_game() {
  kill -TERM "$game"
  wait_for_exit 10
  [ "$game_status" -eq 0 ] || fail "quitting ended with status $game_status"
}

# play_twice NAME LEVEL_LINE_COMMAND OPTION...: the board opened by OPTION, whose level file line
# LEVEL_LINE_COMMAND prints once the board is open, gets one tile; quit, opened again, won.
play_twice() {
  local name=$1 line_command=$2
  shift 2
  open_board "$work/$name-first.log" "$@"
  local level=$work/$name-level.txt
  $line_command | head -n 1 >"$level"
  local puzzle moves first number kept x0 y0 x1 y1
  puzzle=$(tr ';' '\n' <"$level" | sed -n 's/^PUZZLE=//p')
  moves=$(board_moves "$level")
  read -r x0 y0 x1 y1 first number <<<"${moves%%$'\n'*}"
  kept=$(awk -F, -v OFS=, -v k="$first" -v n="$number" '{ $(k + 1) = n; print }' <<<"$puzzle")
  drag_tile "$x0" "$y0" "$x1" "$y1" "$first"
  local file
  file=$(wait_for_board_file "$kept")
  quit_game
  [ "$(cat "$file")" = "$kept" ] || fail "$name: quitting changed the kept board: $(cat "$file")"

  open_board "$work/$name-second.log" "$@"
  [ "$(cat "$file")" = "$kept" ] || fail "$name: opening the board again changed it: $(cat "$file")"
  drag_moves "$(tail -n +2 <<<"$moves")"
  local identity
  identity=$(basename "$file" .txt)
  wait_for_text "$data/stats.xml" "<board id=\"$identity\""
  # The win goes to the stats first, and only then is the kept board removed.
  wait_for_removal "$file" "$name: the won board is still kept"
  ! grep -q "does not fit\|opens from its puzzle" "$game_log" || fail "$name: the kept board was refused"
  quit_game
  echo "outside_boards: $name kept the $number on cell $first over a quit and was won from there"
}

daily_line() { "$BUILD/velmora-gen" --daily 3 2027-01-04; }
new_line() { "$BUILD/velmora-gen" --code "$(cat "$boards/new_3_2.txt")"; }
code=$("$BUILD/velmora-gen" --daily 3 2027-01-08 | tail -n 1)
code_line() { "$BUILD/velmora-gen" --code "$code"; }

start_display
play_twice daily daily_line --daily 3 2027-01-04
play_twice new new_line --new 3 2
[ ! -e "$boards/new_3_2.txt" ] || fail "the won new board is still the one in play"
play_twice code code_line --code "$code"
