#!/usr/bin/env bash
# A quit request on every screen (the window manager's close button; SIGTERM reaches the game as
# the same SDL_QUIT) ends the real game under Xvfb at once with status 0 and whole files.
# Usage: quit_request.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
source "$(dirname "$0")/lib/common.sh"
e2e_init quit_request
home=$work/home
export XDG_DATA_HOME=$home SDL_AUDIODRIVER=dummy LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE
start_display

# quit_on SCENE [ARGS...]: starts the game, goes to the scene, asks it to quit, checks the exit.
quit_on() {
  local scene=$1
  shift
  start_game "$work/$scene.log" "$build/velmora" "$@"
  find_window
  case $scene in
    start | main | editor) wait_for_scene "$scene" ;;
    level) wait_for_scene start; click start.order3; wait_for_scene level ;;
  esac
  kill -0 "$game" 2>/dev/null || fail "$scene: the game ended before the quit request"
  kill -TERM "$game"
  wait_for_exit 5
  [ "$game_status" -eq 0 ] || fail "$scene: exit status $game_status"
  local xml
  xml=$(cat "$home/velmora/user_data.xml")
  [[ "$xml" == *"<coin>"* ]] || fail "$scene: user data not whole: $xml"
  echo "quit_request: $scene quits with status 0"
}

quit_on start
quit_on level
quit_on main --play 4 1
quit_on editor --editor 5
