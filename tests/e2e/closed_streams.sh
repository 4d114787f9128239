#!/usr/bin/env bash
# A game started with some of its standard streams closed (as some launchers start it) finds them
# open on /dev/null: no file of the game takes their numbers, so nothing it logs lands in the
# folder's lock file or in the display's connection, the first screen comes and SIGTERM ends it.
# Usage: closed_streams.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
source "$(dirname "$0")/lib/common.sh"
e2e_init closed_streams
export SDL_AUDIODRIVER=dummy LANG=C.UTF-8
start_display

# closed_run CLOSED...: a first start with the descriptors CLOSED (of 0, 1 and 2) closed and the
# others on the log.
closed_run() {
  local closed="$*" case=$work/closed-${*// /-}
  export XDG_DATA_HOME=$case/home
  mkdir -p "$case"
  game_log=$case/game.log
  _log_seen=0
  : >"$game_log"
  (
    for fd in $closed; do exec {fd}>&-; done
    exec "$build/velmora"
  ) </dev/null >>"$game_log" 2>&1 &
  game=$!
  find_window
  for fd in $closed; do
    local target
    target=$(readlink "/proc/$game/fd/$fd") || fail "closed $closed: descriptor $fd is not open in the game"
    [ "$target" = /dev/null ] || fail "closed $closed: descriptor $fd is $target, not /dev/null"
  done
  [[ " $closed " == *" 2 "* ]] || wait_for_scene start
  wait_for_seeded "$build/data" "$XDG_DATA_HOME/velmora"
  kill -TERM "$game"
  wait_for_exit 5
  [ "$game_status" -eq 0 ] || fail "closed $closed: exit status $game_status"
  local lock=$XDG_DATA_HOME/velmora/velmora.lock
  [ -f "$lock" ] && [ ! -s "$lock" ] || fail "closed $closed: the lock file holds: $(head -c 300 "$lock")"
  echo "closed_streams: closed $closed: first screen, quit on SIGTERM, nothing in the lock file"
}

closed_run 0
closed_run 1
closed_run 2
closed_run 1 2
closed_run 0 1 2
echo "closed_streams: ok"
