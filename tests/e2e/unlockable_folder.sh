#!/usr/bin/env bash
# A player's folder the game may write but cannot open to lock (write permission without read)
# gives no lock: the game plays on without writing anything, says so once on its first screen,
# and leaves the folder as it found it, even when two such games run. Run as root, the games run
# as the user nobody, for whom the permissions hold.
# Usage: unlockable_folder.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
source "$(dirname "$0")/lib/common.sh"
e2e_init unlockable_folder
export XDG_DATA_HOME=$work/home SDL_AUDIODRIVER=dummy LANG=C.UTF-8
folder=$XDG_DATA_HOME/velmora
as=()
velmora=$build/velmora
mkdir -p "$folder"
if [ "$(id -u)" -eq 0 ]; then
  if ! command -v setpriv >/dev/null; then
    echo "unlockable_folder: left out: root needs setpriv to be another user"
    exit 0
  fi
  as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  chmod 755 "$work" "$XDG_DATA_HOME"
  chmod 733 "$folder"
  velmora=$(velmora_for_nobody)
else
  chmod 300 "$folder"
fi
other=""
trap '[ -n "$other" ] && kill -KILL "$other" 2>/dev/null; _e2e_cleanup' EXIT
start_display

start_game "$work/other.log" "${as[@]}" "$velmora"
wait_for_log "notice shown: progress is not saved this run"
other=$game

start_game "$work/game.log" "${as[@]}" "$velmora"
wait_for_log "cannot open $folder: Permission denied.*; nothing is written this run"
wait_for_scene start
wait_for_log "notice shown: progress is not saved this run"
find_window
click start.order3
wait_for_scene level
kill -TERM "$game"
wait_for_exit 5
[ "$game_status" -eq 0 ] || fail "exit status $game_status"
[ "$(grep -c "notice shown" "$game_log")" -eq 1 ] || fail "the notice was shown more than once"
game=$other
kill -TERM "$game"
wait_for_exit 5
other=""
[ "$game_status" -eq 0 ] || fail "the other game's exit status $game_status"
chmod u+r "$folder"
left=$(ls -A "$folder")
[ -z "$left" ] || fail "the games wrote into the folder: $left"
echo "unlockable_folder: ok"
