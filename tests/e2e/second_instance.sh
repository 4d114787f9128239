#!/usr/bin/env bash
# A second start on the player's folder while a game runs on it (the plain game or the level
# editor) says the game is already running and ends with status 0, writing nothing; once the
# first game has been killed, a start comes up as usual.
# Usage: second_instance.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
source "$(dirname "$0")/lib/common.sh"
e2e_init second_instance
export XDG_DATA_HOME=$work/home SDL_AUDIODRIVER=dummy LANG=C.UTF-8
folder=$XDG_DATA_HOME/velmora
first=""
# The first game goes too when a check fails while a second start is $game.
trap '[ -n "$first" ] && kill -KILL "$first" 2>/dev/null; _e2e_cleanup' EXIT
start_display

# Every file of the player's folder with its size, time and checksum.
snapshot() {
  find "$folder" -type f -printf '%P %s %T@\n' | sort
  find "$folder" -type f -exec sha1sum {} + | sort
}

start_game "$work/first.log" "$build/velmora"
wait_for_log "first frame presented"
wait_for_scene start
wait_for_log "level files seeded"  # and the user data written before either
first=$game
before=$(snapshot)

for args in "" "--editor 4"; do
  # shellcheck disable=SC2086
  start_game "$work/second.log" "$build/velmora" $args
  wait_for_log "already running" 10
  wait_for_exit 10
  [ "$game_status" -eq 0 ] || fail "a second start '$args' exited with status $game_status"
  if grep -q "first frame presented" "$work/second.log"; then fail "a second start '$args' opened a window"; fi
  [ "$(snapshot)" = "$before" ] || fail "a second start '$args' changed the player's files"
  echo "second_instance: a second start '$args' ends at once"
done

# The first game never noticed.
game=$first
game_log=$work/first.log
kill -0 "$game" 2>/dev/null || fail "the first game ended"
kill -KILL "$game"
wait "$game" 2>/dev/null || true
game=""
first=""

# A killed game's lock holds nothing back.
start_game "$work/third.log" "$build/velmora"
wait_for_scene start
kill -TERM "$game"
wait_for_exit 5
[ "$game_status" -eq 0 ] || fail "the start after the kill exited with status $game_status"
if grep -q "already running" "$work/third.log"; then fail "the killed game's lock held the next start back"; fi
echo "second_instance: ok"
