#!/usr/bin/env bash
# Two games never write one player's folder, whatever stands where the lock file goes: a link, a
# link to nothing, a folder, a FIFO, or (when run as root) a file of another user with mode 0600,
# as one start under sudo leaves it. The first game locks the folder itself and plays; a second
# start says the game is already running and ends with status 3, writing nothing; the thing in the
# lock file's place is left as it was.
# Usage: lock_file_kinds.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
source "$(dirname "$0")/lib/common.sh"
e2e_init lock_file_kinds
export SDL_AUDIODRIVER=dummy LANG=C.UTF-8
first=""
trap '[ -n "$first" ] && kill -KILL "$first" 2>/dev/null; _e2e_cleanup' EXIT
start_display

# Every entry of the player's folder with its kind, size and checksum.
snapshot() {
  find "$folder" -printf '%P %y %s %l\n' | sort
  find "$folder" -type f -exec sha1sum {} + | sort
}

# make_in_place KIND: puts KIND where the lock file goes.
make_in_place() {
  local lock=$folder/velmora.lock
  case $1 in
    link) echo kept >"$work/$1.target" && ln -s "$work/$1.target" "$lock" ;;
    dangling-link) ln -s "$work/$1.nothing" "$lock" ;;
    folder) mkdir "$lock" ;;
    fifo) mkfifo "$lock" ;;
    another-users-file) : >"$lock" && chmod 600 "$lock" && chown -R nobody "$folder" && chown root "$lock" ;;
  esac
}

# kind_run KIND [AS...]: a first game and a second start, both run by AS (a command prefix).
kind_run() {
  local kind=$1
  shift
  export XDG_DATA_HOME=$work/$kind
  folder=$XDG_DATA_HOME/velmora
  mkdir -p "$folder"
  chmod 755 "$work" "$XDG_DATA_HOME"
  make_in_place "$kind"
  start_game "$work/$kind-first.log" "$@" "$velmora"
  wait_for_scene start
  wait_for_log "level files seeded"
  first=$game
  grep -q "already running" "$game_log" && fail "$kind: the first game did not start"
  local before
  before=$(snapshot)
  start_game "$work/$kind-second.log" "$@" "$velmora"
  wait_for_log "already running" 10
  wait_for_exit 10
  [ "$game_status" -eq 3 ] || fail "$kind: the second start exited with status $game_status"
  if grep -q "first frame presented" "$game_log"; then fail "$kind: the second start opened a window"; fi
  [ "$(snapshot)" = "$before" ] || fail "$kind: the second start changed the player's folder"
  game=$first
  game_log=$work/$kind-first.log
  kill -0 "$game" 2>/dev/null || fail "$kind: the first game ended"
  kill -TERM "$game"
  wait_for_exit 5
  first=""
  [ "$game_status" -eq 0 ] || fail "$kind: the first game exited with status $game_status"
  case $kind in
    link) [ -L "$folder/velmora.lock" ] && [ "$(cat "$work/link.target")" = kept ] ;;
    dangling-link) [ -L "$folder/velmora.lock" ] && [ ! -e "$work/$kind.nothing" ] ;;
    folder) [ -d "$folder/velmora.lock" ] ;;
    fifo) [ -p "$folder/velmora.lock" ] ;;
    another-users-file) [ "$(stat -c '%U %a' "$folder/velmora.lock")" = "root 600" ] ;;
  esac || fail "$kind: what stood in the lock file's place changed"
  echo "lock_file_kinds: $kind: one game plays, the second start ends"
}

velmora=$build/velmora
for kind in link dangling-link folder fifo; do kind_run "$kind"; done
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  chmod 755 "$work"
  velmora=$(velmora_for_nobody)
  kind_run another-users-file setpriv --reuid=nobody --regid=nogroup --clear-groups
else
  echo "lock_file_kinds: another-users-file left out: it needs root and setpriv"
fi
echo "lock_file_kinds: ok"
