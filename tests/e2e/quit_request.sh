#!/usr/bin/env bash
# A quit request on every screen (the window manager's close button; SIGTERM reaches the game as
# the same SDL_QUIT) ends the real game under Xvfb at once with status 0 and whole files.
# Usage: quit_request.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
source "$(dirname "$0")/../../scripts/xvfb-display.sh"
home=$(mktemp -d)
trap '[ -n "${game:-}" ] && kill "$game" 2>/dev/null; stop_xvfb; rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home SDL_AUDIODRIVER=dummy LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE
start_xvfb

fail() { echo "quit_request: $*" >&2; exit 1; }

# Reference UI point (1280 x 720, y up from the centre) to screen pixels of the window.
ui_click() {
  local wid=$1 x=$2 y=$3
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  read -r px py < <(awk -v X="$X" -v Y="$Y" -v w="$WIDTH" -v h="$HEIGHT" -v x="$x" -v y="$y" \
    'BEGIN { s = w / 1280 < h / 720 ? w / 1280 : h / 720; printf "%d %d\n", X + w / 2 + x * s, Y + h / 2 - y * s }')
  xdotool mousemove "$px" "$py" click 1
  sleep 1
}

# quit_on NAME [ARGS...]: starts the game, goes to the screen, asks it to quit, checks the exit.
quit_on() {
  local name=$1
  shift
  "$build/velmora" "$@" >"$home/$name.log" 2>&1 &
  game=$!
  local wid
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Velmora$' | head -n 1) || fail "$name: no window"
  sleep 1.5
  [ "$name" = level ] && ui_click "$wid" -280 -40  # 3 x 3 on the start screen
  kill -0 "$game" 2>/dev/null || fail "$name: the game ended before the quit request"
  kill -TERM "$game"
  local waited=0
  while kill -0 "$game" 2>/dev/null; do
    [ "$waited" -lt 50 ] || fail "$name: still running 5 s after the quit request"
    sleep 0.1
    waited=$((waited + 1))
  done
  local status=0
  wait "$game" || status=$?
  game=
  [ "$status" -eq 0 ] || fail "$name: exit status $status: $(cat "$home/$name.log")"
  grep -q "<coin>" "$home/velmora/user_data.xml" || fail "$name: user data not whole"
  echo "quit_request: $name quits with status 0"
}

quit_on start
quit_on level
quit_on main --play 4 1
quit_on editor --editor 5
