#!/usr/bin/env bash
# A game whose log is read through a pipe plays on when the reader goes: `velmora 2>&1 | head -1`,
# and a reader that leaves once the start screen is up. The lines written after that are dropped,
# the level files are all written and SIGTERM ends the game with status 0, never by SIGPIPE (141).
# Usage: closed_log_pipe.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
source "$(dirname "$0")/lib/common.sh"
e2e_init closed_log_pipe
export SDL_AUDIODRIVER=dummy LANG=C.UTF-8
start_display

# piped_run NAME READER...: a first start whose log goes through a pipe to READER, which leaves
# early; then the game must still write its level files, take a click and end on SIGTERM.
piped_run() {
  local name=$1 case=$work/$1
  shift
  mkdir -p "$case"
  export XDG_DATA_HOME=$case/home
  game_log=$case/read.log
  # The game is a child of the subshell, which writes down its process and, once it ends, its status.
  ( "$build/velmora" 2>&1 & echo $! >"$case/pid"; wait $! && echo 0 >"$case/status" || echo $? >"$case/status" ) |
    "$@" >"$game_log" &
  wait_for_file "$case/pid" 10
  game=$(cat "$case/pid")
  wait_for_seeded "$build/data" "$XDG_DATA_HOME/velmora"
  find_window
  click start.order3  # a new scene, and more lines for the gone reader
  kill -0 "$game" 2>/dev/null || fail "$name: the game ended when its reader went ($(cat "$case/status" 2>/dev/null))"
  kill -TERM "$game" 2>/dev/null || true
  wait_for_file "$case/status" 5
  game=""
  [ "$(cat "$case/status")" -eq 0 ] || fail "$name: exit status $(cat "$case/status")"
  [ -s "$game_log" ] || fail "$name: the reader read nothing"
  echo "closed_log_pipe: $name: the game played on without its reader"
}

piped_run head head -1
piped_run start-screen awk '{ print; fflush() } /scene start presented$/ { exit }'
echo "closed_log_pipe: ok"
