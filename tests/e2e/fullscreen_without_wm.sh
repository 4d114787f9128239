#!/usr/bin/env bash
# F11 under Xvfb with no window manager: nobody can make the window cover the screen, so the game
# must keep laying out for the size the window really has, after each switch and after a resize.
# Usage: fullscreen_without_wm.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
source "$(dirname "$0")/lib/common.sh"
e2e_init fullscreen_without_wm
export XDG_DATA_HOME=$work/home SDL_AUDIODRIVER=dummy LANG=C.UTF-8
unset LC_ALL LC_MESSAGES LANGUAGE
start_display

start_game "$work/game.log" "$build/velmora"
find_window
wait_for_scene start
wid=$WINDOW  # the window find_window found

# The window's size as the X server has it: WxH.
real_size() {
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  echo "${WIDTH}x${HEIGHT}"
}

# The size of the last layout line the waits have reached.
last_layout() {
  sed -n "${_log_seen}p" "$game_log" | grep -o 'layout [0-9]*x[0-9]*' | cut -d' ' -f2
}

press_f11() {
  xdotool windowfocus "$wid" 2>/dev/null || true
  xdotool key F11
  wait_for_log "fullscreen (on|off), layout [0-9]+x[0-9]+"
  [ "$(last_layout)" = "$(real_size)" ] || fail "$1: the layout is $(last_layout), the window $(real_size)"
  echo "fullscreen_without_wm: $1 lays out for $(real_size)"
}

press_f11 "first F11"
press_f11 "second F11"

xdotool windowsize "$wid" 900 600
wait_for_log "layout 900x600"
[ "$(real_size)" = "900x600" ] || fail "the resized window is $(real_size)"
press_f11 "F11 after a resize"
kill -0 "$game" 2>/dev/null || fail "the game ended"
