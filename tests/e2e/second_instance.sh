#!/usr/bin/env bash
# A second start on the player's folder while a game runs on it (the plain game or the level
# editor) ends with status 3, writing nothing and opening no window of its own. It calls the
# running game, which brings its window forward, here above the window of a game on another
# folder. Where the running game has no window to bring forward (the dummy video driver), the
# second start says so in a message box, closed here with Return, and with no display it only
# logs it. Once the first game has been killed, a start comes up as usual.
# Usage: second_instance.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
source "$(dirname "$0")/lib/common.sh"
e2e_init second_instance
command -v xwininfo >/dev/null || fail "needs xwininfo (scripts/install-deps)"
export XDG_DATA_HOME=$work/home SDL_AUDIODRIVER=dummy LANG=C.UTF-8
folder=$XDG_DATA_HOME/velmora
first="" cover=""
# The other games go too when a check fails while a second start is $game.
trap 'for p in $first $cover; do kill -KILL "$p" 2>/dev/null; done; _e2e_cleanup' EXIT
start_display

# Every file of the player's folder with its size, time and checksum.
snapshot() {
  find "$folder" -type f -printf '%P %s %T@\n' | sort
  find "$folder" -type f -exec sha1sum {} + | sort
}

# The top-level windows named $1, top first (without a window manager they are the root's
# children, which xwininfo lists from the top down).
windows_named() { xwininfo -root -children | awk -v name="\"$1\":" '$2 == name { print $1 }'; }

# The X window of process $1, as a number.
window_of() {
  local id
  id=$(timeout "$E2E_TIMEOUT" xdotool search --sync --onlyvisible --pid "$1") || fail "no window of process $1"
  printf '%d' "${id%%$'\n'*}"
}

# Waits until FILE (another game's log) holds N lines matching PATTERN: the second start may end
# before the game it called has logged the call.
wait_for_count() {
  local deadline=$((SECONDS + 10))
  until [ "$(grep -c -- "$2" "$1")" -ge "$3" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$(basename "$1") does not say '$2' $3 times"
    sleep 0.05
  done
}

# Which of the windows $1 and $2 is above the other.
upper_of() {
  local id
  for id in $(windows_named Velmora); do
    if [ $((id)) -eq "$1" ] || [ $((id)) -eq "$2" ]; then
      echo $((id))
      return
    fi
  done
}

# Starts a game on another folder; it waits for its first frame, so its window is on top.
start_game "$work/cover.log" env XDG_DATA_HOME="$work/cover" "$build/velmora"
wait_for_log "first frame presented"
cover=$game

start_game "$work/first.log" "$build/velmora"
wait_for_log "first frame presented"
wait_for_scene start
wait_for_log "level files seeded"  # and the user data written before either
first=$game
first_window=$(window_of "$first")
cover_window=$(window_of "$cover")
before=$(snapshot)

# expect_second_start ARGS: the start just made with ARGS ends with status 3, having opened no
# window and changed no file.
expect_second_start() {
  wait_for_exit 10
  [ "$game_status" -eq 3 ] || fail "a second start '$1' exited with status $game_status, not 3"
  if grep -q "first frame presented" "$game_log"; then fail "a second start '$1' opened a window"; fi
  [ "$(snapshot)" = "$before" ] || fail "a second start '$1' changed the player's files"
}

calls=0
for args in "" "--editor 4"; do
  xdotool windowraise "$cover_window"
  [ "$(upper_of "$first_window" "$cover_window")" = "$cover_window" ] || fail "the cover window is not on top"
  # shellcheck disable=SC2086
  start_game "$work/second.log" "$build/velmora" $args
  wait_for_log "already running.*status 3" 10
  wait_for_log "the running game brings its window forward" 10
  expect_second_start "$args"
  calls=$((calls + 1))
  wait_for_count "$work/first.log" "a second start called: window brought forward" "$calls"
  [ "$(upper_of "$first_window" "$cover_window")" = "$first_window" ] ||
    fail "a second start '$args' left the first game's window below the other"
  if grep -q "message box" "$work/second.log"; then fail "a second start '$args' showed a message besides"; fi
  echo "second_instance: a second start '$args' brought the first game's window forward"
done

# The first game never noticed more than the calls.
for p in "$first" "$cover"; do
  kill -0 "$p" 2>/dev/null || fail "a game ended during the second starts"
  kill -KILL "$p"
  wait "$p" 2>/dev/null || true
done
first="" cover=""

# A first game with no window to bring forward answers so: the second start shows a message box.
start_game "$work/windowless.log" env SDL_VIDEODRIVER=dummy "$build/velmora"
wait_for_scene start
first=$game
before=$(snapshot)
start_game "$work/boxed.log" "$build/velmora"
wait_for_log "the running game cannot bring its window forward here" 10
wait_for_log "telling the player in a message box" 10
box=""
deadline=$((SECONDS + 10))
until box=$(windows_named Velmora | head -1) && [ -n "$box" ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "no message box within 10 s"
  sleep 0.05
done
xprop -id "$box" _NET_WM_WINDOW_TYPE | grep -q DIALOG || fail "the window named Velmora is no message box"
xdotool key --window "$box" Return 2>/dev/null  # synthetic: without a window manager nothing has the focus
wait_for_log "the player closed the message box" 10
expect_second_start "with a windowless first game"
wait_for_count "$work/windowless.log" "a second start called: this window cannot be brought forward here" 1
echo "second_instance: a second start showed a message box where the window cannot come forward"

# Without a display there is nothing to show a message on, and nothing waits for a click.
start_game "$work/no-display.log" env -u DISPLAY "$build/velmora"
wait_for_log "no display for a message box" 10
expect_second_start "without a display"
echo "second_instance: a second start without a display only logs it"

game=$first
game_log=$work/windowless.log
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
